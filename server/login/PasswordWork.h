/// What passes between the password checks and their worker processes, and the worker's side of it.
#pragma once

#include <sodium.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace ironshoal::server::password_work {

// A request is one message on a socket pair: COMPARE, the hash's size in a byte, the hash and the password; or HASH and
// the password. The answer is MATCHES or DIFFERS, HASHED and the hash, or FAILED.
inline constexpr char COMPARE = 'c';
inline constexpr char HASH = 'h';
inline constexpr char MATCHES = '1';
inline constexpr char DIFFERS = '0';
inline constexpr char HASHED = 'h';
inline constexpr char FAILED = '!';
/// Far longer than any password that can be set; a longer try is compared in place.
inline constexpr std::size_t LONGEST_PASSWORD = 1024;
inline constexpr std::size_t LONGEST_HASH = crypto_pwhash_STRBYTES - 1;
inline constexpr std::size_t LONGEST_REQUEST = 2 + LONGEST_HASH + LONGEST_PASSWORD;
inline constexpr std::size_t LONGEST_ANSWER = 1 + LONGEST_HASH;
/// Where the worker finds its end of the socket pair. It keeps no other descriptor but the standard ones.
inline constexpr int WORKER_SOCKET = 3;
/// The worker's own name, as its program's file and as the processes list shows it.
inline constexpr auto WORKER_PROGRAM = "ironshoal-password-worker";
/// The worker's argument that makes it hash with the least effort, as the server's `cheapHashing` does.
inline constexpr auto CHEAPLY = "--cheaply";

/// What a worker answers to one request. It trusts nobody either, and answers FAILED to what it cannot read, such as a
/// request that was cut because it was longer than any the server sends, and when it cannot hash or compare, such as
/// for too little memory: a compare that could not be made is no answer about the password.
std::string answer(std::string_view request, bool cheaply);

/// The whole life of a worker: answers on WORKER_SOCKET until the server closes its end. The exit status.
int serve(bool cheaply);

} // namespace ironshoal::server::password_work
