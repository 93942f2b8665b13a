#include "server/login/PasswordWork.h"

#include "server/core/Secrets.h"

#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <exception>

namespace ironshoal::server::password_work {

std::string answer(std::string_view request, bool cheaply) {
    try {
        if (request.size() > LONGEST_REQUEST) {
            return {FAILED};
        }
        if (request.size() >= 2 && request[0] == COMPARE) {
            const std::size_t hashSize = static_cast<unsigned char>(request[1]);
            if (request.size() >= 2 + hashSize) {
                const bool matches =
                    matchesPassword(std::string(request.substr(2, hashSize)), request.substr(2 + hashSize));
                return {matches ? MATCHES : DIFFERS};
            }
        } else if (!request.empty() && request[0] == HASH) {
            return HASHED + hashPassword(request.substr(1), cheaply);
        }
    } catch (const std::exception&) {
        // Such as too little memory to hash or compare: the thread tries in place, and tells of it if that fails too.
    }
    return {FAILED};
}

int serve(bool cheaply) {
    // The interrupts of a terminal reach the whole process group; they are the server's to handle, and its closing of
    // the socket ends the worker.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    // The library picks the fastest hash for this processor as it starts.
    startCryptography();
    std::array<char, LONGEST_REQUEST + 1> request{};
    for (;;) {
        ssize_t size = 0;
        do {
            size = recv(WORKER_SOCKET, request.data(), request.size(), 0);
        } while (size < 0 && errno == EINTR);
        if (size <= 0) {
            return size == 0 ? 0 : 1;
        }
        const std::string reply = answer(std::string_view(request.data(), static_cast<std::size_t>(size)), cheaply);
        sodium_memzero(request.data(), request.size());
        ssize_t sent = 0;
        do {
            sent = send(WORKER_SOCKET, reply.data(), reply.size(), MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        if (sent < 0) {
            return 1;
        }
    }
}

} // namespace ironshoal::server::password_work
