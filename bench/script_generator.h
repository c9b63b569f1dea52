#pragma once

#include <cstddef>
#include <string>

namespace vornix::bench {

// A realistic script of about `bytes` bytes: alias and bind lines, chat text and comments, CR LF
// line ends, as merged or generated configs hold them.
std::string generateScript(std::size_t bytes);

}  // namespace vornix::bench
