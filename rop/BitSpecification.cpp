// Tooth-wear constants of the bit class. Classes 11-14, 21-24, 31-34 and 41
// come from "Bit_Database.TXT" in the working directory (a header line, then
// one record per class: class, H1, H2, H3, (W/d)max, separated by blanks or
// commas, a record running on to the next line when short); every other class
// takes fixed defaults. The file is looked at every step and read again only
// when it has changed; constants come from whole records only.
#include "rop/BitSpecification.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/SimulationVariables.h"
#include "rop/RopMain.h"

namespace BitDatabase {
FileType File;
}

namespace {

constexpr const char* FileName = "Bit_Database.TXT";
constexpr BitDatabase::ClassRecord Defaults{.Class = 0, .H1 = 1.5, .H2 = 1.0, .H3 = 0.02, .MaxWeightPerDiameter = 10.0};

bool IsFileClass(std::int32_t c) {
  static constexpr std::int32_t classes[] = {11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41};
  return std::find(std::begin(classes), std::end(classes), c) != std::end(classes);
}

// Free-format reading: values separated by blanks, tabs or commas; a record
// that ends short continues on the next line, and what follows its last
// value on that line is ignored.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void SkipLine() {
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
  }

  // The next value of the record; empty at the end of the text.
  std::string_view Next() {
    while (pos_ < text_.size() && IsSeparator(text_[pos_])) ++pos_;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !IsSeparator(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

 private:
  static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool ParseInteger(std::string_view s, std::int32_t& v) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool ParseReal(std::string_view s, double& v) {
  std::string token(s);
  if (!token.empty() && token.front() == '+') token.erase(0, 1);
  for (char& c : token) {
    if (c == 'd' || c == 'D') c = 'e';  // a double-precision exponent
  }
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v, std::chars_format::general);
  return !token.empty() && ec == std::errc() && end == token.data() + token.size();
}

// One whole record, or false at the end of the text or on a bad value.
bool ReadRecord(Reader& reader, BitDatabase::ClassRecord& r) {
  std::string_view v[5];
  for (auto& item : v) {
    item = reader.Next();
    if (item.empty()) return false;
  }
  reader.SkipLine();
  return ParseInteger(v[0], r.Class) && ParseReal(v[1], r.H1) && ParseReal(v[2], r.H2) && ParseReal(v[3], r.H3) &&
         ParseReal(v[4], r.MaxWeightPerDiameter);
}

// Reads the header and up to thirteen whole records into the copy.
bool ReadFile(BitDatabase::FileType& file) {
  std::FILE* f = std::fopen(FileName, "rb");
  if (f == nullptr) return false;
  std::string text;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
  std::fclose(f);

  Reader reader(text);
  reader.SkipLine();  // header
  file.RecordCount = 0;
  for (auto& record : file.Records) {
    BitDatabase::ClassRecord r;
    if (!ReadRecord(reader, r)) break;
    record = r;
    ++file.RecordCount;
  }
  return true;
}

// Brings the copy of the file up to date; false when there is no file.
bool Refresh() {
  auto& file = BitDatabase::File;
  struct stat st {};
  if (::stat(FileName, &st) != 0) {
    file.Present = false;
    return false;
  }
  const std::int64_t modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  const std::int64_t size = st.st_size;
  if (file.Present && modified == file.ModifiedNs && size == file.Size) return true;
  file.Present = ReadFile(file);
  file.ModifiedNs = modified;
  file.Size = size;
  return file.Present;
}

// The record of class c as a sequential read finds it: the first record of
// the class, or the thirteenth when none is; null when the file ends (or a
// value does not read) before either.
const BitDatabase::ClassRecord* Find(std::int32_t c) {
  const auto& file = BitDatabase::File;
  for (std::int32_t j = 0; j < file.RecordCount; ++j) {
    if (file.Records[j].Class == c) return &file.Records[j];
  }
  return file.RecordCount == 13 ? &file.Records[12] : nullptr;
}

void Commit(const BitDatabase::ClassRecord& r) {
  auto& rop = data.State.ROP;
  rop.ToothWearH1 = r.H1;
  rop.ToothWearH2 = r.H2;
  rop.ToothWearH3 = r.H3;
  rop.MaxWeightPerDiameter = r.MaxWeightPerDiameter;
}

}  // namespace

void Bit_Specification() {
  auto& rop = data.State.ROP;
  const auto& bit = data.Configuration.StringConfiguration.BitDefenition;
  rop.BitCode = 100 * bit.BitCodeHundreds + 10 * bit.BitCodeTens + bit.BitCodeOnes;
  const std::int32_t c = rop.BitCode / 10;
  if (!IsFileClass(c)) {
    Commit(Defaults);
    return;
  }
  const BitDatabase::ClassRecord* r = Refresh() ? Find(c) : nullptr;
  RopMain::Report(RopMain::Fault::BitFileUnreadable, r == nullptr);
  if (r == nullptr) {
    Commit(Defaults);
    return;
  }
  rop.BitClassRead = r->Class;
  Commit(*r);
}
