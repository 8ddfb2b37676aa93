#pragma once

#include "Engine/Core/Service.h"

#include <string>

namespace Engine
{

enum class Platform
{
    Android,
    IPhone,
    Desktop
};

/// Facts about this installation.
class Device : public Service<Device>
{
public:
    Platform RunningOn = Platform::Desktop;
    std::string PackageId = "com.dorvo.game";
    std::string ApplicationVersion = "1.0.0";

    /// 128 random bits as hexadecimal text, made at first use and kept in a file that only its owner can read.
    /// It is the player's whole login: never log or show it. A damaged file throws, and is never replaced.
    const std::string& UniqueId();

private:
    std::string m_uniqueId;
};

}
