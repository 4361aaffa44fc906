#!/usr/bin/env bash
# Signs a release for the update site:
#   scripts/sign-release.sh PRIVATE_KEY.pem Rotapix.exe [SIGNATURE_FILE]
# Writes the detached signature that the program checks before a download
# replaces it (default: "rotapix.new.sig" next to the executable): RSA
# PKCS#1 v1.5 over SHA-256, its bytes reversed into the little-endian order
# CryptoAPI reads. Publish the executable as "rotapix.new" and the signature
# as "rotapix.new.sig" below the site's base address. The private key stays
# outside the repository; res/updatekey.der is its public half, built into
# the program, and a key that does not match it is refused here.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: scripts/sign-release.sh PRIVATE_KEY.pem Rotapix.exe [SIGNATURE_FILE]" >&2
    exit 2
fi
key="$1"
program="$2"
signature="${3:-$(dirname "$program")/rotapix.new.sig}"

public="$(mktemp)"
big_endian="$(mktemp)"
trap 'rm -f "$public" "$big_endian"' EXIT

openssl pkey -in "$key" -pubout -outform DER -out "$public"
if ! cmp -s "$public" "$ROOT/res/updatekey.der"; then
    echo "sign-release: $key is not the release key built into the program (res/updatekey.der)" >&2
    exit 1
fi
openssl dgst -sha256 -sign "$key" -out "$big_endian" "$program"
openssl dgst -sha256 -verify <(openssl pkey -in "$key" -pubout) -signature "$big_endian" "$program" >/dev/null
perl -0777 -pe '$_ = reverse $_' "$big_endian" >"$signature"
echo "sign-release: wrote $signature"
