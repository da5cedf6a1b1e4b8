/*
 * Replaces read() and fsync() for the whole test executable and forwards to the next definition,
 * normally the C library's, unless a fault is armed for that call and file. The armed fault sits
 * in one global pointer, which InjectedFault sets and clears and both replacements consult through
 * FaultFor.
 */
#include "tests/engine/platform/FaultInjection.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace engine::testing {
namespace {

struct Fault {
    InjectedFault::Call call;
    std::string path;
    InjectedFault::Match match;
    int errorNumber;
    std::atomic<int> hits{0};
};

// Null while no fault is armed. The InjectedFault that set it owns the object.
std::atomic<Fault*> active{nullptr};

bool Matches(const Fault& fault, int descriptor) {
    char link[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(descriptor);
    // On Linux this link gives the path a descriptor is open on. readlink adds no terminating
    // zero, so the string is built from the returned length.
    const ssize_t length = ::readlink(proc.c_str(), link, sizeof link);
    if (length <= 0) return false;
    const std::string open(link, static_cast<std::size_t>(length));
    return fault.match == InjectedFault::Match::Exactly ? open == fault.path : open.starts_with(fault.path);
}

// The fault, when one is armed for this call on this descriptor.
Fault* FaultFor(InjectedFault::Call call, int descriptor) {
    Fault* fault = active.load();
    // Matches comes last because it costs a system call, which unarmed calls and calls of the
    // other kind are spared.
    if (fault == nullptr || fault->call != call || !Matches(*fault, descriptor)) return nullptr;
    ++fault->hits;
    return fault;
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

InjectedFault::InjectedFault(Call call, const std::filesystem::path& path, int errorNumber, Match match) {
    // weakly_canonical also accepts a path that does not exist, such as a name prefix, and
    // resolves links in the part that does, as the kernel's path will be resolved.
    auto* fault = new Fault{call, std::filesystem::weakly_canonical(path).string(), match, errorNumber};
    Fault* expected = nullptr;
    // Succeeds only from null, so a second fault throws and leaves the first one armed.
    if (!active.compare_exchange_strong(expected, fault)) {
        delete fault;
        throw std::logic_error("InjectedFault: one fault at a time");
    }
}

InjectedFault::~InjectedFault() {
    delete active.exchange(nullptr);
}

int InjectedFault::Hits() const {
    // Valid only during the object's lifetime, while the pointer is set.
    return active.load()->hits.load();
}

}  // namespace engine::testing

extern "C" ssize_t read(int descriptor, void* buffer, size_t count) {
    using Read = ssize_t (*)(int, void*, size_t);
    static const Read next = engine::testing::Next<Read>("read");
    if (const auto* fault =
            engine::testing::FaultFor(engine::testing::InjectedFault::Call::Read, descriptor)) {
        // Set after the match, since the readlink in it may change errno itself.
        errno = fault->errorNumber;
        return -1;
    }
    return next(descriptor, buffer, count);
}

extern "C" int fsync(int descriptor) {
    using Fsync = int (*)(int);
    static const Fsync next = engine::testing::Next<Fsync>("fsync");
    if (const auto* fault =
            engine::testing::FaultFor(engine::testing::InjectedFault::Call::Fsync, descriptor)) {
        errno = fault->errorNumber;
        return -1;
    }
    return next(descriptor);
}
