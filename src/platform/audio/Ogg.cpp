#include "platform/audio/Ogg.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace velmora {
namespace {

constexpr std::streamoff kHeadSize = 64;
constexpr std::streamoff kLongestPage = 65307;
constexpr std::string_view kVorbisMark = "\1vorbis";
constexpr std::size_t kRateOffset = 12;

/// The mark, the format's version and the flag of a stream's last page, which may also continue a packet.
constexpr std::string_view kLastPageMarks[] = {{"OggS\0\4", 6}, {"OggS\0\5", 6}};
constexpr std::size_t kSampleCountOffset = 6;

std::string ReadAt(std::ifstream& file, std::streamoff start, std::streamoff size) {
    std::string bytes(size, '\0');
    file.seekg(start).read(bytes.data(), size);
    return bytes;
}

/// The little-endian number that lies `offset` bytes after the last `mark`; 0 when there is none.
std::uint64_t NumberAfter(std::string_view bytes, std::string_view mark, std::size_t offset, std::size_t size) {
    const std::size_t found = bytes.rfind(mark);
    if (found == bytes.npos || found + offset + size > bytes.size())
        return 0;
    std::uint64_t number = 0;
    while (size-- > 0)
        number = number << 8 | static_cast<std::uint8_t>(bytes[found + offset + size]);
    return number;
}

} // namespace

std::optional<float> ReadOggSeconds(const std::string& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (size < kHeadSize)
        return std::nullopt;

    const std::uint64_t rate = NumberAfter(ReadAt(stream, 0, kHeadSize), kVorbisMark, kRateOffset, 4);
    const std::streamoff tailSize = std::min(size, kLongestPage);
    const std::string tail = ReadAt(stream, size - tailSize, tailSize);
    for (const std::string_view mark : kLastPageMarks)
        if (const std::uint64_t samples = NumberAfter(tail, mark, kSampleCountOffset, 8); samples && rate)
            return static_cast<float>(samples) / rate;
    return std::nullopt;
}

} // namespace velmora
