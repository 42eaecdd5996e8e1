#pragma once

namespace NetWork {

// Chaining modes of AESTool. CFB feeds back whole 16-byte blocks; CTS is CBC with ciphertext
// stealing in the Kerberos order (the last two blocks swapped), for data of at least one block.
enum class CipherMode { CBC, ECB, OFB, CFB, CTS };

}  // namespace NetWork
