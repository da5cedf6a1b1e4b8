#pragma once

// An object template read from a content file: one object entry (or an instance of another template)
// that each Build turns into a fresh detached tree. The TemplateLibrary makes, checks and keeps these.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/IObjectFactory.h"

namespace engine {

class TemplateLibrary;

class ContentTemplate : public IObjectFactory {
public:
    // The library must outlive the template.
    ContentTemplate(std::string path, std::shared_ptr<const nlohmann::ordered_json> document,
                    TemplateLibrary& library);

    // Its content path, e.g. "templates/units/soldier.json".
    const std::string& Name() const override { return path; }
    // Throws ContentError with every problem of the file (only a template that was never checked has any),
    // and when it places templates too deep or builds too many objects (see TemplateLibrary).
    std::unique_ptr<GameObject> Build(Services& services) const override;

private:
    std::string path;
    std::shared_ptr<const nlohmann::ordered_json> document;
    TemplateLibrary& library;
};

}  // namespace engine
