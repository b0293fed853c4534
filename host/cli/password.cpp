#include "host/cli/password.h"

#include <fcntl.h>
#include <termios.h>

#include <cstdio>
#include <cstdlib>

#include "common/scope_exit.h"
#include "host/cli/errors.h"
#include "host/cli/interruption.h"
#include "host/drivers/descriptor.h"

namespace Host {

std::string GetPassword(const std::string& user) {
  if (const char* const password = std::getenv("QUARRIN_PASSWORD")) {
    return password;
  }

  const Descriptor terminal(open("/dev/tty", O_RDWR | O_CLOEXEC));
  termios normal{};
  const bool found = terminal.IsOpen() && tcgetattr(terminal.Get(), &normal) == 0;
  // Ctrl-C ends the line rather than the program, which would leave the terminal without echo.
  termios quiet = normal;
  quiet.c_lflag &= ~(ECHO | ISIG);
  quiet.c_cc[VEOL] = normal.c_cc[VINTR];
  if (!found || tcsetattr(terminal.Get(), TCSAFLUSH, &quiet) != 0) {
    throw UsageError("--user needs a password: set QUARRIN_PASSWORD, or run at a terminal.");
  }
  const Common::ScopeExit restore([&] {
    tcsetattr(terminal.Get(), TCSAFLUSH, &normal);
    dprintf(terminal.Get(), "\n");
  });

  dprintf(terminal.Get(), "Password for %s: ", user.c_str());
  std::string password;
  for (cc_t character = 0; read(terminal.Get(), &character, 1) == 1 && character != normal.c_cc[VINTR];) {
    if (character == '\n') {
      return password;
    }
    password += static_cast<char>(character);
  }
  throw MakeInterruptedError();
}

}  // namespace Host
