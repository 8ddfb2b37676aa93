/*
 * Fetches a picture, checks its size before unpacking it, and keeps the sprite under its address,
 * so later calls answer without a request.
 */
#include "Engine/Net/DownloadedSprites.h"

#include "Engine/Net/HttpClient.h"

namespace Engine
{
namespace
{

constexpr size_t LargestFile = 1 << 20;
constexpr uint32_t LongestSide = 1024;
constexpr double TimeoutSeconds = 10;

/// Read from the header, because a small file can unpack to a huge picture.
bool IsModestPng(std::string_view bytes)
{
    // PNG stores its width at byte 16 and its height at byte 20, highest byte first: 0, 0, 4, 0 is
    // 1024, which still passes. The length check must come first, as these bytes may not exist.
    const auto side = [bytes](size_t at) {
        uint32_t length = 0;
        for (const unsigned char byte : bytes.substr(at, 4))
            length = length << 8 | byte;
        return length;
    };
    return bytes.size() > 24 && bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR" &&
           side(16) <= LongestSide && side(20) <= LongestSide;
}

}

Task<std::shared_ptr<Sprite>> DownloadedSprites::FetchAsync(std::string url)
{
    if (!m_sprites.Contains(url))
    {
        const HttpResponse answer = co_await HttpClient::Get().SendAsync(
            {.Url = url, .TimeoutSeconds = TimeoutSeconds, .MaxAnswerBytes = LargestFile});
        if (!IsModestPng(answer.Body))
            throw Error("the download is not a small PNG picture");
        if (!m_sprites.Contains(url)) // The renderer may already know one that arrived meanwhile.
            m_sprites.Set(url, std::make_shared<Sprite>(url, Pixels::FromPng(answer.Body)));
    }
    co_return m_sprites.At(url);
}

}
