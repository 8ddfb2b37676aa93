#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Strings.h"

namespace Engine
{
namespace
{

double MeasureLength(const std::string& path)
{
    const std::string bytes = Files::Read(path);

    // The little-endian 32-bit number that stands `offset` bytes after a mark.
    const auto number = [&](size_t mark, size_t offset) {
        if (mark == std::string::npos || mark + offset + 4 > bytes.size())
            throw Error(Format("{0} is neither a WAV nor an Ogg Vorbis file", path));
        double value = 0;
        for (size_t i = 4; i-- > 0;)
            value = value * 256 + static_cast<unsigned char>(bytes[mark + offset + i]);
        return value;
    };

    if (bytes.starts_with("OggS")) // The last page's sample position, over the sample rate.
        return Ratio(number(bytes.rfind("OggS"), 6), number(bytes.find("\1vorbis"), 12));
    return Ratio(number(bytes.find("data"), 4), number(bytes.find("fmt "), 16)); // Bytes, over bytes a second.
}

}

AudioClip::AudioClip(const AssetEntry& entry) : Asset(entry.Name), m_path(entry.Path), m_length(MeasureLength(m_path))
{}

}
