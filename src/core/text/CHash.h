#pragma once
// A small hashing object over the MD5 routine. The algorithm and SHA-2 strength are
// kept and reported for callers that set them, but the digest is always MD5.

#include <string>
#include <utility>

class CHash {
  public:
    // Output layouts of DoHash.
    enum Format {
        LowerDigits = 1, // 32 lower-case digits
        LowerPairs = 2,  // lower-case pairs, each followed by a blank
        UpperDigits = 3, // 32 upper-case digits
        UpperPairs = 4   // upper-case pairs, each followed by a blank
    };
    // What MD5Hash digests.
    enum Operation { HashOfString = 1, HashOfFile = 2 };

    void SetHashString(std::string text) { hashString = std::move(text); }
    void SetHashFile(std::string path) { hashFile = std::move(path); }
    void SetHashAlgorithm(int value) { algorithm = value; }
    // Values outside 1..4 store 1; returns the value stored.
    int SetHashFormat(int value);
    // Values other than 1 and 2 store 1; returns the value stored.
    int SetHashOperation(int value);
    // Values other than 256, 384 and 512 store 256.
    void SetSHA2Strength(int value);

    std::string GetHashString() const { return hashString; }
    std::string GetHashFile() const { return hashFile; }
    int GetHashAlgorithm() const { return algorithm; }
    int GetHashFormat() const { return format; }
    int GetHashOperation() const { return operation; }
    int GetSHA2Strength() const { return sha2Strength; }

    // The MD5 digest of the hash string or of the hash file as 32 lower-case hexadecimal
    // digits; empty when the file path is empty or the file cannot be read.
    std::string MD5Hash();
    // MD5Hash laid out by the format setting.
    std::string DoHash();

  private:
    std::string hashString;
    int algorithm = 6;
    std::string hashFile;
    int format = LowerDigits;
    int operation = HashOfString;
    int sha2Strength = 256;
    std::string result;
};
