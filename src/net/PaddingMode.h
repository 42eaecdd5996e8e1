#pragma once

namespace NetWork {

// Block padding of AESTool, applied to 16-byte blocks in every mode.
//  None      nothing added; CBC and ECB then need whole blocks.
//  PKCS7     n bytes of value n (1..16), always added.
//  Zeros     zero bytes up to the next block boundary; trailing zeros are removed when deciphering.
//  ANSIX923  n-1 zero bytes, then n.
//  ISO10126  n-1 random bytes, then n.
enum class PaddingMode { None, PKCS7, Zeros, ANSIX923, ISO10126 };

}  // namespace NetWork
