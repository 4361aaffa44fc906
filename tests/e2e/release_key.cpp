/*
 * Makes a temporary RSA signing key in a uniquely named CryptoAPI container, exports its public
 * half as a DER SubjectPublicKeyInfo and signs data with SHA-256. Release, run by the destructor,
 * destroys the handles and deletes the container. It also rewrites resources of an executable
 * file; ReplaceVersion first reads the language of the existing version resource.
 */
#include "release_key.h"

#include <stdexcept>
#include <vector>

#include "pe_images.h"
#include "text.h"
#include "win32.h"

namespace rotapix::e2e {
namespace {

constexpr DWORD kKeyBits = 2048;

std::string Encode(LPCSTR structType, const void* value) {
    DWORD size = 0;
    // The first call, with no buffer, learns the size; the second fills the buffer and may report
    // a smaller size, hence the resize.
    if (!CryptEncodeObjectEx(X509_ASN_ENCODING, structType, value, 0, nullptr, nullptr, &size))
        ThrowLastError("cannot encode the test key");
    std::string encoded(size, '\0');
    if (!CryptEncodeObjectEx(X509_ASN_ENCODING, structType, value, 0, nullptr, encoded.data(), &size))
        ThrowLastError("cannot encode the test key");
    encoded.resize(size);
    return encoded;
}

BOOL CALLBACK TakeFirstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD found, LONG_PTR language) {
    *reinterpret_cast<WORD*>(language) = found;
    // Returning FALSE stops the enumeration, so only the first language found is kept.
    return FALSE;
}

}  // namespace

TestReleaseKey::TestReleaseKey()
    : container_(L"rotapix-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount())) {
    if (!CryptAcquireContextW(&provider_, container_.c_str(), nullptr, PROV_RSA_AES, CRYPT_NEWKEYSET))
        ThrowLastError("cannot make a key container");
    // The key length goes in the upper 16 bits of the flags: 2048 << 16.
    if (!CryptGenKey(provider_, AT_SIGNATURE, kKeyBits << 16, &key_)) {
        // The error text is taken before Release, whose calls replace the last error. Release runs
        // here because a constructor that throws gets no destructor call.
        const std::string error = LastErrorText("cannot make a test key");
        Release();
        throw std::runtime_error(error);
    }
}

TestReleaseKey::~TestReleaseKey() {
    Release();
}

void TestReleaseKey::Release() {
    if (key_) CryptDestroyKey(key_);
    key_ = 0;
    if (provider_) CryptReleaseContext(provider_, 0);
    provider_ = 0;
    HCRYPTPROV deleted = 0;
    CryptAcquireContextW(&deleted, container_.c_str(), nullptr, PROV_RSA_AES, CRYPT_DELETEKEYSET);
}

std::string TestReleaseKey::PublicKeyInfo() const {
    DWORD size = 0;
    if (!CryptExportKey(key_, 0, PUBLICKEYBLOB, 0, nullptr, &size)) ThrowLastError("cannot export the test key");
    std::vector<BYTE> blob(size);
    if (!CryptExportKey(key_, 0, PUBLICKEYBLOB, 0, blob.data(), &size)) ThrowLastError("cannot export the test key");
    // Turns CryptoAPI's PUBLICKEYBLOB into the DER RSA public key that the SubjectPublicKeyInfo
    // below wraps.
    std::string rsaPublicKey = Encode(RSA_CSP_PUBLICKEYBLOB, blob.data());

    static BYTE nullParameters[] = {0x05, 0x00};
    CERT_PUBLIC_KEY_INFO info{};
    info.Algorithm.pszObjId = const_cast<LPSTR>(szOID_RSA_RSA);
    info.Algorithm.Parameters = {sizeof nullParameters, nullParameters};
    info.PublicKey = {static_cast<DWORD>(rsaPublicKey.size()), reinterpret_cast<BYTE*>(rsaPublicKey.data()), 0};
    return Encode(X509_PUBLIC_KEY_INFO, &info);
}

std::string TestReleaseKey::Sign(const std::string& data) const {
    HCRYPTHASH hash = 0;
    if (!CryptCreateHash(provider_, CALG_SHA_256, 0, 0, &hash)) ThrowLastError("no SHA-256");
    std::string signature;
    DWORD size = 0;
    // Stops at the first failing call; the comma expression sizes the buffer between the size
    // query and the real signature.
    const bool signed_ =
        CryptHashData(hash, reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()), 0) &&
        CryptSignHashW(hash, AT_SIGNATURE, nullptr, 0, nullptr, &size) &&
        (signature.resize(size),
         CryptSignHashW(hash, AT_SIGNATURE, nullptr, 0, reinterpret_cast<BYTE*>(signature.data()), &size));
    // The error text is read before CryptDestroyHash, which can change the last error; the hash is
    // destroyed on both paths.
    const std::string error = signed_ ? std::string() : LastErrorText("cannot sign");
    CryptDestroyHash(hash);
    if (!signed_) throw std::runtime_error(error);
    signature.resize(size);
    return signature;
}

void ReplaceResource(const std::wstring& executable, const wchar_t* name, const std::string& bytes, const wchar_t* type,
                     WORD language) {
    // FALSE keeps the file's other resources; only the named one is replaced or added.
    HANDLE update = BeginUpdateResourceW(executable.c_str(), FALSE);
    if (!update) ThrowLastError("cannot open the resources of " + Narrow(executable));
    if (!UpdateResourceW(update, type, name, language, const_cast<char*>(bytes.data()),
                         static_cast<DWORD>(bytes.size()))) {
        const std::string error = LastErrorText("cannot replace a resource of " + Narrow(executable));
        // TRUE discards every pending change, leaving the file as it was.
        EndUpdateResourceW(update, TRUE);
        throw std::runtime_error(error);
    }
    if (!EndUpdateResourceW(update, FALSE)) ThrowLastError("cannot write the resources of " + Narrow(executable));
}

// In the language of the version resource there (windres gives it US
// English), so that it replaces that one rather than standing beside it.
void ReplaceVersion(const std::wstring& executable, const std::string& version) {
    // Stays US English when the file cannot be loaded or has no version resource 1, because the
    // callback then never runs.
    WORD language = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    if (HMODULE module = LoadLibraryExW(executable.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
        EnumResourceLanguagesW(module, RT_VERSION, MAKEINTRESOURCEW(1), &TakeFirstLanguage,
                               reinterpret_cast<LONG_PTR>(&language));
        FreeLibrary(module);
    }
    ReplaceResource(executable, MAKEINTRESOURCEW(1) /* VS_VERSION_INFO */, test_pe::VersionInfo(version), RT_VERSION,
                    language);
}

}  // namespace rotapix::e2e
