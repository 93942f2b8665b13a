/// The program ironshoal-password-worker: compares and hashes passwords for a server, which starts one for each of its
/// password threads and talks to it over a socket pair.

#include "server/login/PasswordWork.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdio>
#include <string_view>

int main(int count, char** arguments) {
    using namespace ironshoal::server::password_work;
    struct stat socket {};
    if (fstat(WORKER_SOCKET, &socket) != 0 || !S_ISSOCK(socket.st_mode)) {
        std::fputs("ironshoal-password-worker is started by the Ironshoal server, not by hand.\n", stderr);
        return 2;
    }
    return serve(count > 1 && std::string_view(arguments[1]) == CHEAPLY);
}
