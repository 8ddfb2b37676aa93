/*
 * Examines SQLite's write-ahead log independently of SQLite, while the file is still as the last
 * run left it. CheckLogBeforeOpening finds the log beside the database, and LogDamage walks its
 * bytes, frame by frame, to tell damage from an ordinary end. The outcome is to go on silently, to
 * go on after copying the log aside, or to throw; neither the log nor the database is written to
 * here.
 */
#include "Server/WriteAheadLog.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Server
{
namespace
{

constexpr size_t HeadSize = 32, FrameHeadSize = 24;

/// A log that holds no frame holds nothing.
bool HoldsFrames(const std::filesystem::path& log)
{
    std::error_code error;
    return std::filesystem::is_regular_file(log, error) && std::filesystem::file_size(log, error) > HeadSize;
}

}

std::optional<std::string> LogDamage(const std::string& log)
{
    if (log.size() <= HeadSize)
        return std::nullopt;
    // The fields of the head and of the frames are big-endian on any machine; only the words that
    // are summed may be of the other order.
    const auto bigEndian = [&](size_t at) {
        const auto byte = [&](size_t offset) {
            return static_cast<uint32_t>(static_cast<unsigned char>(log[at + offset]));
        };
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    };
    const uint32_t magic = bigEndian(0);
    const uint32_t pageSize = bigEndian(8);
    // The magic number's lowest bit only chooses the byte order of the sums, so it is masked out
    // here. The last test admits powers of two alone: 4096 & 4095 is 0, but 1000 & 999 is 992.
    if ((magic & ~1u) != 0x377f0682 || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return "its head is not that of a log";
    // The checksums run on with each frame, over words of the order that the log's magic number gives.
    uint32_t sums[2] = {0, 0};
    const auto add = [&](size_t at, size_t size) {
        for (size_t word = at; word < at + size; word += 8)
        {
            const auto read = [&](size_t offset) {
                const uint32_t value = bigEndian(offset);
                return (magic & 1) ? value : __builtin_bswap32(value);
            };
            sums[0] += read(word) + sums[1];
            sums[1] += read(word + 4) + sums[0];
        }
    };
    // Covers the head up to its own checksum. The sums are not reset afterwards: the first frame
    // continues from them, so the frames can only be checked in order from the start.
    add(0, 24);
    if (sums[0] != bigEndian(24) || sums[1] != bigEndian(28))
        return "its head's checksum fails";
    size_t frame = 1;
    // Only frames that fit whole are looked at. With pages of 4096 bytes a frame takes 4120, so a
    // log of 8272 bytes has two, and one a byte shorter is checked as having one.
    for (size_t at = HeadSize; at + FrameHeadSize + pageSize <= log.size(); at += FrameHeadSize + pageSize, ++frame)
    {
        // Each round of the log begins its first salt one higher and draws its second afresh, so a frame of an
        // earlier round matches neither; one that matches a single salt is of this round, and damaged.
        const bool firstSalt = bigEndian(at + 8) == bigEndian(16), secondSalt = bigEndian(at + 12) == bigEndian(20);
        if (!firstSalt && !secondSalt)
            break;
        // A frame's sum covers the first eight bytes of its head and its page, leaving out the
        // salts and the checksum itself.
        add(at, 8);
        add(at + FrameHeadSize, pageSize);
        if (!firstSalt || !secondSalt || sums[0] != bigEndian(at + 16) || sums[1] != bigEndian(at + 20))
            return fmt::format("its frame {} cannot be read", frame);
    }
    return std::nullopt;
}

void CheckLogBeforeOpening(const std::filesystem::path& file)
{
    const std::filesystem::path log = file.string() + "-wal";
    if (!HoldsFrames(log))
        return;
    std::error_code error;
    // An empty database counts as a missing one. This comes before the log is read, so nothing has
    // been written when it throws.
    if (!std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0)
        throw std::runtime_error(fmt::format(
            "its log {} holds saved games, but the database beside it is {}, and the log cannot be read without it. "
            "Put the database back beside the log, or restore a backup; to start afresh, move the log away",
            log.string(), std::filesystem::exists(file, error) ? "empty" : "missing"));

    std::ifstream in(log, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.eof() && !in)
        throw std::runtime_error(fmt::format("its log {} cannot be read", log.string()));
    const auto damage = LogDamage(bytes);
    if (!damage)
        return;
    const auto moment = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::filesystem::path aside = fmt::format("{}.damaged-{:%Y%m%dT%H%M%SZ}", log.string(), moment);
    // A second copy within the same second gets "-2" and so on, so that no earlier copy is
    // overwritten.
    for (int another = 2; std::filesystem::exists(aside); ++another)
        aside = fmt::format("{}.damaged-{:%Y%m%dT%H%M%SZ}-{}", log.string(), moment, another);
    std::ofstream out(aside, std::ios::binary);
    // The flush makes a full disk show here, while the log is still in place, and not after the
    // message below has promised a copy.
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
        throw std::runtime_error(
            fmt::format("its log is damaged ({}), and it cannot be kept aside in {}", *damage, aside.string()));
    fmt::print(stderr,
               "The log of the saved games in {} is damaged: {}. It is kept as it was in {}, and the back end starts "
               "from what could be read.\n",
               file.string(), *damage, aside.string());
}

}
