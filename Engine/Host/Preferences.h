#pragma once

#include "Engine/Core/JsonData.h"
#include "Engine/Core/Service.h"

namespace Engine
{

/// Small numbers that outlast a run, in a file of the data folder. A change is written by the end of its frame.
/// A file that cannot be read gives the defaults and one warning.
class Preferences : public Service<Preferences>
{
public:
    Preferences();
    ~Preferences() override;

    float GetFloat(std::string_view key, float fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    void SetFloat(std::string_view key, float value);
    void SetInt(std::string_view key, int value);

    /// Writes the changes now. A failure is logged.
    void Save();

private:
    std::string m_path;
    JsonData::Object m_values;
    bool m_changed = false;
};

}
