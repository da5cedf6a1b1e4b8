#pragma once

// Recast's build context, keeping the warnings and errors Recast reports so a failed build can say why.

#include <Recast.h>

#include <string>

namespace engine::navigation_detail {

class RecastBuildLog : public rcContext {
public:
    RecastBuildLog() : rcContext(true) {}

    // The reported lines joined by "; ", empty when Recast said nothing.
    const std::string& Messages() const { return messages; }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_PROGRESS) {
            return;
        }
        if (!messages.empty()) {
            messages += "; ";
        }
        messages.append(message, static_cast<std::size_t>(length));
    }

private:
    std::string messages;
};

}  // namespace engine::navigation_detail
