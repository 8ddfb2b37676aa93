/*
 * Looks up members for JsonFields and names them in failures; nested records add one name for each
 * level.
 */
#include "Framework/Runtime/Utility/JsonMapping.h"

namespace Framework::Runtime
{

const JsonData* JsonFields::Find(std::string_view key, Absent absent) const
{
    // A null is handed on, so that an optional can be reset while a number's reader throws.
    if (absent == Absent::Fails)
        return &(*m_source)[key];
    const JsonData* json = m_source->Find(key);
    return json && !json->IsNone() ? json : nullptr;
}

void JsonFields::Fail(std::string_view key, const std::exception& cause)
{
    throw Error(Format("member \"{0}\": {1}", key, cause.what()));
}

}
