#pragma once

#include <windows.h>
#include <wincrypt.h>

#include <string>

namespace rotapix::e2e {

// A throwaway RSA key pair made with CryptoAPI in a key container of its
// own, deleted again with this object: the tests sign their releases with
// it and build its public half into their copy of the program, so the
// shipped program keeps the release key.
class TestReleaseKey {
public:
    TestReleaseKey();
    ~TestReleaseKey();
    TestReleaseKey(const TestReleaseKey&) = delete;
    TestReleaseKey& operator=(const TestReleaseKey&) = delete;

    // The public half as a DER SubjectPublicKeyInfo, as the program holds it.
    std::string PublicKeyInfo() const;
    // RSA PKCS#1 v1.5 over SHA-256, in CryptoAPI's little-endian order.
    std::string Sign(const std::string& data) const;

private:
    void Release();

    std::wstring container_;
    HCRYPTPROV provider_ = 0;
    HCRYPTKEY key_ = 0;
};

// Replaces (or adds) a resource of an executable file, by default a
// language-neutral RCDATA.
void ReplaceResource(const std::wstring& executable, const wchar_t* name, const std::string& bytes,
                     const wchar_t* type = RT_RCDATA, WORD language = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));

// Gives an executable file the version resource of another version.
void ReplaceVersion(const std::wstring& executable, const std::string& version);

}  // namespace rotapix::e2e
