#pragma once

// The fields of one record class, in authored order, written once next to the class:
//   static void DescribeFields(engine::FieldTable<SceneConfig>& t) { t.Field("isOverride",
//   &SceneConfig::isOverride); }
// Reading, writing and inspecting content all walk this table, so no second list of names exists.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/VisitValue.h"

namespace engine {

template <class Record>
class FieldTable {
public:
    // Throws std::logic_error when a name is described twice.
    template <class Value>
    FieldTable& Field(std::string_view name, Value Record::*member) {
        for (const Entry& entry : entries) {
            if (entry.name == name) {
                throw std::logic_error("field \"" + std::string(name) + "\" is described twice");
            }
        }
        entries.push_back({std::string(name), [member](Record& record, ValueVisitor& visitor) {
                               VisitValue(visitor, record.*member);
                           }});
        return *this;
    }

    std::size_t Size() const { return entries.size(); }
    std::string_view NameAt(std::size_t index) const { return entries[index].name; }
    void VisitAt(std::size_t index, Record& record, ValueVisitor& visitor) const {
        entries[index].visit(record, visitor);
    }

private:
    struct Entry {
        std::string name;
        std::function<void(Record&, ValueVisitor&)> visit;
    };
    std::vector<Entry> entries;
};

// The record's table, described once on first use and immutable afterwards.
template <class Record>
const FieldTable<Record>& FieldTableOf() {
    static const FieldTable<Record> table = [] {
        FieldTable<Record> described;
        Record::DescribeFields(described);
        return described;
    }();
    return table;
}

}  // namespace engine
