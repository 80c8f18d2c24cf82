// Consistency checker for record files (.TDB) and index files (.TDX): reads
// the files' bytes directly and verifies every invariant of their layouts.
// Each check returns an empty text when the file is whole, else a text that
// names the first broken invariant.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/keyed_db.h"

std::vector<uint8_t> read_file_bytes(const std::string& path);   // names resolved as the engine does

// Live records of a record file: position -> record bytes.
using RecordMap = std::map<uint32_t, std::vector<uint8_t>>;

std::string check_record_file(const std::string& path, RecordMap* records = nullptr);
std::string check_index_file(const std::string& path, int16_t segment_count, const KeySegment* segments,
                             std::vector<std::vector<uint8_t>>* keys = nullptr);
std::string check_database(const std::string& data_path, int16_t field_count, const FieldDef* fields);
