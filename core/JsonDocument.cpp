#include "core/JsonDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace JsonDocument {
namespace {

using Members = Json::object_t::Container;

// The ordered map's storage. Its keys are const, so every regrowth copies
// each member, whole subtrees included; reserving ahead keeps that off the
// serialisers' path.
Members& Storage(Json& object) { return static_cast<Members&>(object.get_ref<Json::object_t&>()); }

constexpr std::size_t kMembersAhead = 32;

// The state document is five levels deep. Anything much deeper is not a
// document, and printing or freeing it would recurse once per level.
constexpr std::size_t kMaxDepth = 64;

// Up to this many members a duplicate name is found by a scan; above it by a
// hash index, so reading an object stays linear in its member count.
constexpr std::size_t kScannedMembers = 32;

// Appends the members in order. A name seen before keeps the library's rule:
// the later value replaces the earlier in place.
void AppendMembers(Members& out, std::vector<std::pair<std::string, Json>>& members) {
  out.reserve(members.size());
  if (members.size() <= kScannedMembers) {
    for (auto& [name, value] : members) {
      auto same = std::find_if(out.begin(), out.end(), [&](const auto& m) { return m.first == name; });
      if (same != out.end())
        same->second = std::move(value);
      else
        out.emplace_back(std::move(name), std::move(value));
    }
    return;
  }
  // Keys point into `out`, whose storage was reserved whole and never moves.
  std::unordered_map<std::string_view, std::size_t> index;
  index.reserve(members.size());
  for (auto& [name, value] : members) {
    auto same = index.find(name);
    if (same != index.end()) {
      out[same->second].second = std::move(value);
      continue;
    }
    out.emplace_back(std::move(name), std::move(value));
    index.emplace(out.back().first, out.size() - 1);
  }
}

// Builds the tree read back bottom-up: an object is made once all its members
// are known, so nothing is copied while its parent grows.
struct TreeBuilder {
  struct Frame {
    bool isObject;
    std::vector<std::pair<std::string, Json>> members;
    std::vector<Json> elements;
    std::string key;
  };
  std::vector<Frame> stack;
  Json root;

  bool Put(Json value) {
    if (stack.empty()) {
      root = std::move(value);
    } else if (stack.back().isObject) {
      stack.back().members.emplace_back(std::move(stack.back().key), std::move(value));
    } else {
      stack.back().elements.push_back(std::move(value));
    }
    return true;
  }

  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool v) { return Put(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return Put(Json(v)); }
  bool string(Json::string_t& v) { return Put(Json(std::move(v))); }
  bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }
  bool start_object(std::size_t) {
    if (stack.size() == kMaxDepth) return false;
    stack.push_back(Frame{true, {}, {}, {}});
    return true;
  }
  bool key(Json::string_t& k) {
    stack.back().key = std::move(k);
    return true;
  }
  bool end_object() {
    Frame frame = std::move(stack.back());
    stack.pop_back();
    Json object = Json::object();
    AppendMembers(Storage(object), frame.members);
    return Put(std::move(object));
  }
  bool start_array(std::size_t) {
    if (stack.size() == kMaxDepth) return false;
    stack.push_back(Frame{false, {}, {}, {}});
    return true;
  }
  bool end_array() {
    Frame frame = std::move(stack.back());
    stack.pop_back();
    return Put(Json(Json::array_t(std::make_move_iterator(frame.elements.begin()),
                                  std::make_move_iterator(frame.elements.end()))));
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

}  // namespace

std::string_view TrimName(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// Serialisers add each name once, so the member is appended without the
// map's search for an existing key. A null parent starts as an empty object;
// any other value that is not an object would be thrown away, which the
// checked build refuses.
void AddMember(Json& parent, std::string_view name, Json value) {
#if defined(TORVIK_CHECKED_ARRAYS)
  if (!parent.is_object() && !parent.is_null()) {
    std::fprintf(stderr, "document member \"%.*s\" added to a %s\n", static_cast<int>(TrimName(name).size()),
                 TrimName(name).data(), parent.type_name());
    std::abort();
  }
#endif
  if (!parent.is_object()) parent = Json::object();
  Members& members = Storage(parent);
#if defined(TORVIK_CHECKED_ARRAYS)
  for (const auto& member : members)
    if (member.first == TrimName(name)) {
      std::fprintf(stderr, "document member \"%.*s\" added twice\n", static_cast<int>(TrimName(name).size()),
                   TrimName(name).data());
      std::abort();
    }
#endif
  if (members.size() == members.capacity()) members.reserve(std::max(kMembersAhead, 2 * members.size()));
  members.emplace_back(std::string(TrimName(name)), std::move(value));
}

Json Real(double value) {
  if (!std::isfinite(value)) return Json(nullptr);
  return Json(value);
}

void Add(Json& parent, std::string_view name, double value) { AddMember(parent, name, Real(value)); }
void Add(Json& parent, std::string_view name, float value) {
  AddMember(parent, name, Real(static_cast<double>(value)));
}
void Add(Json& parent, std::string_view name, std::int32_t value) { AddMember(parent, name, Json(value)); }
void Add(Json& parent, std::string_view name, Logical value) { AddMember(parent, name, Json(value.IsTrue())); }
void Add(Json& parent, std::string_view name, std::string_view value) {
  AddMember(parent, name, Json(std::string(value)));
}

std::string Dump(const Json& tree) { return tree.dump(2, ' ', false, Json::error_handler_t::replace); }

bool WriteFile(const Json& tree, const std::string& path, std::string& reason) {
  const std::string text = Dump(tree);
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  int err = 0;
  // mkstemp makes the file private to its owner; the document is for other
  // readers too, as a file the program simply created would be.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0) err = errno;
  for (std::size_t done = 0; err == 0 && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n == 0)
      err = ENOSPC;
    else if (errno != EINTR)
      err = errno;
  }
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    reason = std::strerror(err);
    return false;
  }
  return true;
}

bool Parse(std::string_view text, Json& tree) {
  // The lexer would take a NUL for the end of the text and drop what follows.
  if (text.find('\0') != std::string_view::npos) {
    tree = Json(Json::value_t::discarded);
    return false;
  }
  TreeBuilder builder;
  const bool ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                                  /*strict=*/true, /*ignore_comments=*/false);
  if (!ok || !builder.stack.empty()) {
    tree = Json(Json::value_t::discarded);
    return false;
  }
  tree = std::move(builder.root);
  return true;
}

}  // namespace JsonDocument
