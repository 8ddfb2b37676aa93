/*
 * Checks the digests, the XXTEA cipher and the RSA helper against fixed results and against each
 * other. RsaUtils joins the two ciphers: the RSA key unlocks a short key, and the data itself is
 * then coded with XXTEA under that one.
 */
#include "Framework/Runtime/Security/HashTool.h"
#include "Framework/Runtime/Security/RsaUtils.h"
#include "Framework/Runtime/Security/XXTEA.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;
using testing::ElementsAre;
using SecurityTest = RuntimeTest;

// A throw-away key from `openssl genrsa`, and "sixteen byte key" through `openssl pkeyutl -encrypt`.
constexpr const char* PrivateKey = R"(<RSAKeyValue><Exponent>AQAB</Exponent><Modulus>
3PjgpE1b8pjpqXJYtbbKtveLlDZHLZZb6f6G70d3bF8Q1rdy7/Nla8f04ZJXYSLFUQpGx3VLnyjcVBzMX+G1cmPG6JKOgPYg
G20dmMO920HzfxtQmqkGwSEFkhp7FNwZ5Q+UFPfIQKT5Ie77S91XEjs+OYd1JpFEISwjoKNZPtU=
</Modulus><D>
n7VFb5r19N4uK6kYkqV92EYMXN/qC/nbjsDGt9R4bRw8qGPIr8LEL+VCiXJiszMVV+BMjcaqFGvM6wIxeK9CmwW90sSqMQ8i
9X6Rp6L5E8zjevJMqinzLZbdyktGxumhCCftA2bTyfLAw5pG8eQjdUhV8K0GDgCOIyWQeLywCbU=
</D></RSAKeyValue>)";
// The line breaks are part of the text, here and in the key above, so the Base64 reading has to
// skip them.
constexpr const char* EncryptedKey = R"(
1/a2paBwS5gO5pm6wiVp84KZZqapzrzgO4rJ3zSY5yRGFZgzHSrEaDqGRhLjLyubWF8LesvM3g1iQx7LL4HbxhYoCEOsB0+I
kmUWP7G+VQcTIpFfiUCPLNGq4dBAJ+R83vBrmAoElHDWhmbEm1YMTEB2OBq2FODfL+qGwz3Ml4Q=)";

TEST_F(SecurityTest, DigestsMatchThePublishedVectors)
{
    EXPECT_EQ(HashTool::CalSha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HashTool::CalMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST_F(SecurityTest, XxteaMatchesThePublishedVectorAndRefusesAWrongKey)
{
    std::array<uint32_t, 2> words{};
    // Works in place, on whole 32-bit words.
    XXTEA::EncryptWords(words, {});
    EXPECT_THAT(words, ElementsAre(0x053704AB, 0x575D8C80));

    // Texts of 1, 4 and 31 bytes leave a word part filled, exactly filled and part filled after
    // several others. The padding must not come back with the text.
    for (const char* text : {"", "a", "four", "a longer text, of an odd length"})
        EXPECT_EQ(XXTEA::DecryptBase64String(XXTEA::EncryptToBase64String(text, "key"), "key"), text);
    // A wrong key is noticed and throws, where the bare cipher would just yield noise.
    EXPECT_THROW(XXTEA::Decrypt(XXTEA::Encrypt("secret", "key"), "other"), Error);
}

TEST_F(SecurityTest, TheKeyThatOpensslEncryptedDecodesData)
{
    RsaUtils& rsa = RsaUtils::Get();
    // Before any key is set, Decode hands its input back unchanged, while Encode refuses to pass
    // on plain text.
    EXPECT_EQ(Await(rsa.Decode("plain")), "plain");
    EXPECT_THROW(Await(rsa.Encode("plain")), Error);

    Await(rsa.SetupKey(PrivateKey, EncryptedKey));
    EXPECT_EQ(Await(rsa.Decode(XXTEA::Encrypt("secret", "sixteen byte key"))), "secret");

    // Sets the fields directly, without SetupKey, and has both directions work from them.
    rsa.m_privateKey = PrivateKey;
    rsa.m_decryptKey = EncryptedKey;
    EXPECT_EQ(Await(rsa.Decode(Await(rsa.Encode("both ways")))), "both ways");
}

}
}
