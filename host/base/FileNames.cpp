// The one rule for file names made from data (pattern values, names kept in
// documents): only characters that are safe in a file name; writing a
// file's bytes whole; and where a write to a path lands.
#include "host/base/FileNames.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace FileUtils {

std::string SafeFileNameText(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char const c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      bool const ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                      c == '-' || c == '_' || c == '.' || c == ',' || c == '+' || c == '(' || c == ')' ||
                      c == '=' || c == '#' || c == '&' || c == '@' || c == '!';
      if (ok) out += char(c);
      ++i;
      continue;
    }
    // A letter of another script is kept whole; a stray byte is dropped.
    size_t end = i + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    if ((c & 0xC0) == 0xC0 && end - i > 1) out.append(utf8, i, end - i);
    i = end;
  }
  return out;
}

bool WriteWhole(int fd, const void* bytes, size_t size) {
  auto const* p = static_cast<const unsigned char*>(bytes);
  for (size_t done = 0; done < size;) {
    ssize_t const n = ::write(fd, p + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

HostResult WriteTarget(const IDFile& file, IDFile* target) {
  constexpr int kMaxLinks = 40;  // as the system follows them
  IDFile p = file;
  for (int i = 0; i <= kMaxLinks; ++i) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) {
      *target = p;
      return {};
    }
    IDFile const to = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return HostResult::Failure(file.string() + " is a symbolic link that cannot be followed to a file");
}

}  // namespace FileUtils
