#include "tests/engine/render/GlDriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

namespace {

int CollectDriverModules(dl_phdr_info* info, std::size_t, void* found) {
    const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
    if (name.find("_dri.so") != std::string_view::npos || name.find("libgallium") != std::string_view::npos) {
        static_cast<std::vector<std::string>*>(found)->emplace_back(name);
    }
    return 0;
}

}  // namespace

void KeepGlDriverLoaded() {
    std::vector<std::string> modules;
    dl_iterate_phdr(CollectDriverModules, &modules);
    // RTLD_NOLOAD only marks modules already loaded; the handle is kept on purpose, never closed.
    for (const std::string& module : modules) dlopen(module.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace engine::testing
