// The core's side of the key-value link: character strings in and out.
#pragma once

#include <string_view>

namespace RedisInterface {

// Stores the text without its trailing blanks under `data`. False when the
// connection is unusable or the server did not accept it.
bool SetData(std::string_view text);

// Reads `data` back; the text refers to the link's reply buffer, valid until
// the next GetData or deallocData. An empty text and false on any failure.
bool GetData(std::string_view& text);

}  // namespace RedisInterface
