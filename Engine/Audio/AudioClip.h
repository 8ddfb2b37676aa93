#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine
{

/// A WAV or Ogg Vorbis file. Only the sound device reads its samples.
class AudioClip : public Asset
{
public:
    static constexpr std::string_view Kind = "sound";

    explicit AudioClip(const AssetEntry& entry);

    const std::string& Path() const { return m_path; }

    /// In seconds.
    double Length() const { return m_length; }

private:
    std::string m_path;
    double m_length;
};

}
