#pragma once

#include <string>
#include <vector>

namespace Fablekit {

/// Keys of 16 bytes that all have one `std::hash`, as a server that knows the standard library could choose them.
std::vector<std::string> KeysOfOneStdHash(size_t count);
/// A JSON object of these keys, each with the value 0.
std::string ObjectOfKeys(const std::vector<std::string>& keys);

} // namespace Fablekit
