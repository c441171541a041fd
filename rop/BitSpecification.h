// The bit data file "Bit_Database.TXT" as last read: up to thirteen class
// records, re-read only when the file's modification time or size changes.
#pragma once

#include <array>
#include <cstdint>

namespace BitDatabase {

struct ClassRecord {
  std::int32_t Class = 0;
  double H1 = 0.0, H2 = 0.0, H3 = 0.0, MaxWeightPerDiameter = 0.0;
};

struct FileType {
  bool Present = false;         // the file was found at the last look
  std::int64_t ModifiedNs = 0;  // modification time of the copy below
  std::int64_t Size = -1;       // size of the copy below, -1 before a read
  std::array<ClassRecord, 13> Records;
  std::int32_t RecordCount = 0;  // whole records read before the end or a bad value
};

extern FileType File;

}  // namespace BitDatabase
