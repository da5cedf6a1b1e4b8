#pragma once

// Writes values to content JSON through their field tables, every field in table order, so that
// reading the output gives the same value back.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/content/IReferenceIds.h"
#include "engine/core/Layers.h"
#include "engine/fields/FieldTable.h"

namespace engine {

class JsonFieldWriter {
public:
    // The table must outlive the writer; masks whose layers all have names are written as names.
    // Without ids, a reference field that points at something cannot be written (std::logic_error).
    explicit JsonFieldWriter(const Layers& layers);
    // References are written as {"ref": "<id>"} with the ids given; `ids` must outlive the writer.
    JsonFieldWriter(const Layers& layers, const IReferenceIds& ids);

    template <class Value>
    void Write(const Value& value, nlohmann::ordered_json& out) const {
        WriteWith(out, Visit(value));
    }

    // A record seen through its access (a component through its registered fields).
    void WriteFields(RecordAccess& record, nlohmann::ordered_json& out) const;

    // Indented JSON text.
    template <class Value>
    std::string WriteText(const Value& value) const {
        return WriteTextWith(Visit(value));
    }

private:
    template <class Value>
    static std::function<void(ValueVisitor&)> Visit(const Value& value) {
        // The visitor interface is shared with the reader and so takes references it could change;
        // the writing visitor only reads through them.
        return [&value](ValueVisitor& visitor) { VisitValue(visitor, const_cast<Value&>(value)); };
    }

    void WriteWith(nlohmann::ordered_json& out, const std::function<void(ValueVisitor&)>& visit) const;
    std::string WriteTextWith(const std::function<void(ValueVisitor&)>& visit) const;

    const Layers& layers;
    const IReferenceIds* ids = nullptr;
};

}  // namespace engine
