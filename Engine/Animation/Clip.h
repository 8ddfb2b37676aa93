#pragma once

#include "Engine/Animation/Track.h"

namespace Engine
{

/// Keyed changes to a scene object and those below it; see docs/assets.md.
class Clip : public Asset
{
public:
    static constexpr std::string_view Kind = "clip";

    struct BoundTrack
    {
        std::string Target; ///< A reference from the player's object, as layouts write them.
        Track Values;
    };

    explicit Clip(const AssetEntry& entry);

    double Duration() const { return m_duration; }
    bool Loops() const { return m_loops; }
    const std::vector<BoundTrack>& Tracks() const { return m_tracks; }

private:
    double m_duration = 0;
    bool m_loops = false;
    std::vector<BoundTrack> m_tracks;
};

}
