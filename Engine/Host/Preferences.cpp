/*
 * Holds values in memory between one read of a JSON file, at construction, and whole rewrites of
 * it after changes. The setters only raise a flag; Save acts on it in the Free phase of each
 * frame, and in the destructor for changes made after the last one.
 */
#include "Engine/Host/Preferences.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Engine
{

Preferences::Preferences()
{
    RunIn(Phase::Free, [this] { Save(); });
    if (const std::string& folder = Runtime::Current().Settings().DataFolder; !folder.empty())
        m_path = folder + "/preferences.json";
    try
    {
        if (Files::Exists(m_path))
            m_values = JsonData::Parse(Files::Read(m_path)).Members();
    }
    catch (const Error& failure)
    {
        Log::Warning(Format("{0} is damaged ({1}); using the default preferences", m_path, failure.what()));
    }
}

Preferences::~Preferences()
{
    Save();
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const JsonData* value = m_values.Find(key);
    // A value of another kind counts as absent, so an Int under this key gives the fallback.
    return value && value->GetKind() == JsonData::Kind::Double ? static_cast<float>(value->AsDouble()) : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const JsonData* value = m_values.Find(key);
    return value && value->GetKind() == JsonData::Kind::Int ? value->AsInt() : fallback;
}

void Preferences::SetFloat(std::string_view key, float value)
{
    m_values.Set(key, static_cast<double>(value));
    m_changed = true;
}

void Preferences::SetInt(std::string_view key, int value)
{
    m_values.Set(key, value);
    m_changed = true;
}

void Preferences::Save()
{
    // The flag falls before the write, so a failure is not repeated every frame; the next change
    // tries again with all the values.
    if (std::exchange(m_changed, false) && !m_path.empty())
        Guarded([this] { Files::WriteAtomically(m_path, JsonData(m_values).ToJson()); });
}

}
