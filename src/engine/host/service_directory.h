#pragma once

#include <string>

namespace ilyra {

enum class OutsideService { CloudAuth, CloudDatabase, Ranking };

class ServiceDirectory {
 public:
  virtual ~ServiceDirectory() = default;
  // The base address, ending in a slash: the configured one, or else that of a stand-in on this machine. Ask anew for
  // each request. Empty when the stand-in can't start, which makes the request fail.
  virtual std::string AddressOf(OutsideService service) = 0;
};

}  // namespace ilyra
