#pragma once

namespace kelvor::sim {

// How statistics go out: a table for a reader at a terminal, or csv or jsonl records for a
// program to read.
enum class EFormat { Table, Csv, Jsonl };

}  // namespace kelvor::sim
