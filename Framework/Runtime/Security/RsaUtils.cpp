/*
 * Recovers an XXTEA key by RSA and codes data with it, on worker threads that the awaiting task
 * polls. SetupKey stores the key that Decode uses, so it must have finished before Decode can
 * decrypt. Encode ignores that stored key and derives its own from the two public fields on each
 * call.
 */
#include "Framework/Runtime/Security/RsaUtils.h"

#include "Engine/Tasks/Waits.h"
#include "Framework/Runtime/Security/HashTool.h"
#include "Framework/Runtime/Security/XXTEA.h"

#include <future>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <pugixml.hpp>

namespace Framework::Runtime::inline Security
{
namespace
{

// The deleter is a plain function pointer, so OpenSSL's own free functions fit and also run when
// an exception leaves the scope.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Builds the key from the modulus and the two exponents alone; other elements of the XML are not
// read.
Owned<EVP_PKEY> ReadPrivateKey(const std::string& xml)
{
    pugi::xml_document document;
    document.load_string(xml.c_str());

    const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder keeps only pointers to the numbers it is given, so they must live until
    // OSSL_PARAM_BLD_to_param has copied them.
    std::vector<Owned<BIGNUM>> numbers;
    for (const auto& [element, parameter] : {std::pair("Modulus", OSSL_PKEY_PARAM_RSA_N),
                                             {"Exponent", OSSL_PKEY_PARAM_RSA_E},
                                             {"D", OSSL_PKEY_PARAM_RSA_D}})
    {
        const std::string bytes = FromBase64(document.child("RSAKeyValue").child_value(element));
        // An element that is missing reads as an empty text, which decodes to no bytes.
        if (bytes.empty())
            throw Error(std::string("the private key has no ") + element);
        numbers.emplace_back(BN_bin2bn(Bytes(bytes), static_cast<int>(bytes.size()), nullptr), BN_clear_free);
        OSSL_PARAM_BLD_push_BN(builder.get(), parameter, numbers.back().get());
    }

    const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()) != 1)
        throw Error("the private key cannot be used");
    return {key, EVP_PKEY_free};
}

std::string DecryptKey(const std::string& privateKeyXml, const std::string& encryptedKey)
{
    const auto key = ReadPrivateKey(privateKeyXml);
    const std::string cipher = FromBase64(encryptedKey);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    // The modulus size bounds the plain text: 256 bytes for a 2048-bit key. The call takes length
    // as the room available and sets it to the bytes written, so a 16-byte key is cut out of the
    // 256 below.
    std::string plain(EVP_PKEY_get_size(key.get()), '\0');
    size_t length = plain.size();

    // PKCS #1 v1.5 is the default padding.
    if (EVP_PKEY_decrypt_init(context.get()) != 1 ||
        EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, Bytes(cipher),
                         cipher.size()) != 1)
        throw Error("the private key does not decrypt the text");
    return plain.substr(0, length);
}

Task<std::string> OnWorkerAsync(std::function<std::string()> work)
{
    auto result = std::async(std::launch::async, std::move(work));
    // Waiting in get() at once would block the awaiting thread for the whole job; this blocks it
    // for at most about a millisecond per check.
    co_await WaitUntil(
        [&result] { return result.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready; });
    // Rethrows here what the work threw on its thread, so the caller's await sees the failure.
    co_return result.get();
}

}

Task<> RsaUtils::SetupKey(std::string privateKeyXml, std::string encryptedKey)
{
    // The worker gets copies and does not touch the object; the member is set after the await. If
    // decryption throws, the earlier key stays.
    m_key = co_await OnWorkerAsync([=] { return DecryptKey(privateKeyXml, encryptedKey); });
}

Task<std::string> RsaUtils::Decode(std::string data) const
{
    // The key is copied when the call is made, so a SetupKey that finishes later does not affect
    // this job.
    return OnWorkerAsync([data = std::move(data), key = m_key] { return key ? XXTEA::Decrypt(data, *key) : data; });
}

Task<std::string> RsaUtils::Encode(std::string data) const
{
    return OnWorkerAsync([data = std::move(data), xml = m_privateKey, encrypted = m_decryptKey] {
        return XXTEA::Encrypt(data, DecryptKey(xml, encrypted));
    });
}

}
