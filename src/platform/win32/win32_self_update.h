#pragma once

#include <windows.h>

#include "platform/self_update.h"

namespace rotapix::platform::win32 {

// Signatures checked with CryptoAPI (RSA PKCS#1 v1.5 over SHA-256, bytes in
// CryptoAPI's little-endian order) against the public key in the program's
// "UPDATEKEY" resource, a DER SubjectPublicKeyInfo. SHA-256 needs the AES
// provider of Windows XP SP3 or later; where it is missing no download
// passes. The install script runs under the system's own cmd.exe, in the
// system folder.
class Win32SelfUpdate : public SelfUpdate {
public:
    bool IsReleaseSignature(const std::string& data, const std::string& signature) override;
    bool StartInstallScript(const std::string& scriptPath, const std::string& executablePath) override;
};

}  // namespace rotapix::platform::win32
