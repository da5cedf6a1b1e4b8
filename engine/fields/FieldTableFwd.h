#pragma once

// Lets a class header declare `static void DescribeFields(engine::FieldTable<T>&)` without the table's
// definition; the class's source file includes FieldTable.h and describes the fields there.

namespace engine {

template <class Record>
class FieldTable;

}  // namespace engine
