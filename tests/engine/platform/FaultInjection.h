#pragma once

// Makes read() or fsync() fail, as a failing disk would, on descriptors open on a chosen file or on the
// files whose names start with a prefix, while an InjectedFault lives. The test executable defines both
// calls, so the code under test reaches them unchanged.

#include <filesystem>
#include <string>

namespace engine::testing {

class InjectedFault {
public:
    enum class Call { Read, Fsync };
    enum class Match { Exactly, NameStart };

    // The path is matched against the descriptor's absolute path, whole or as its start.
    InjectedFault(Call call, const std::filesystem::path& path, int errorNumber,
                  Match match = Match::Exactly);
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
    ~InjectedFault();

    // How many calls it made fail.
    int Hits() const;
};

}  // namespace engine::testing
