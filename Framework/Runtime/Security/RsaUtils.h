#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Runtime/Namespaces.h"

#include <string>

namespace Framework::Runtime::inline Security
{

/// XXTEA under a key that arrives encrypted with RSA. The work is done on another thread.
class RsaUtils : public Service<RsaUtils>
{
public:
    /// Settings for Encode: an XML private key, and the Base64 text that it decrypts to the key. None is built in.
    std::string m_privateKey;
    std::string m_decryptKey;

    /// Takes the key for Decode from the Base64 text, with PKCS #1 v1.5 padding.
    Task<> SetupKey(std::string privateKeyXml, std::string encryptedKey);

    /// The data as it is while no key is set.
    Task<std::string> Decode(std::string data) const;
    Task<std::string> Encode(std::string data) const;

private:
    std::optional<std::string> m_key;
};

}
