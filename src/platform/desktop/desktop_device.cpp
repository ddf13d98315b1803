/*
 * Tells the game about the computer it runs on and passes its requests to the desktop. The facts
 * are gathered once, at construction, while reachability is worked out anew at each call.
 */
#include "platform/desktop/desktop_device.h"

#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/common/file_operations.h"
#include "platform/desktop/application.h"

namespace ilyra {
namespace {

using GlibText = OwnedHandle<char, g_free>;

// A file that gives no text, or only blanks, yields the fallback.
std::string ReadFact(const char* path, std::string_view fallback) {
  const std::string fact(Trim(ReadFile(path).value_or("")));
  return fact.empty() ? std::string(fallback) : fact;
}

// The machine's own id must stay private, so others get a keyed hash that is of no use outside this game.
std::string UniqueId() {
  constexpr size_t kLength = 32;
  const std::string machine = ReadFact("/etc/machine-id", g_get_host_name());
  // With the user in the text that is hashed, two accounts on one machine get different ids.
  const std::string purpose = fmt::format("{}:{}", kApplicationId, getuid());
  const GlibText hash(g_compute_hmac_for_string(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(machine.data()),
                                                machine.size(), purpose.c_str(), -1));
  // The hash is 64 hexadecimal digits, of which the first half is kept.
  return {hash.get(), kLength};
}

std::string SystemLocale() {
  const OwnedHandle<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
  // The list starts with the most preferred locale and ends with an entry that has no language, so
  // this covers an empty list too.
  if (!preferred || !preferred->language) return "en_US";
  // "pt" and "BR" give "pt_BR"; without a country it is just "pt".
  return preferred->country ? fmt::format("{}_{}", preferred->language, preferred->country) : preferred->language;
}

DeviceFacts GatherFacts() {
  const GlibText system(g_get_os_info(G_OS_INFO_KEY_PRETTY_NAME));
  return {.uniqueId = UniqueId(),
          .model = ReadFact("/sys/class/dmi/id/product_name", "PC"),
          .operatingSystem = system ? system.get() : "Linux",
          .locale = SystemLocale(),
          .applicationId = kApplicationId,
          .applicationVersion = ILYRA_VERSION};
}

bool IsOnANetwork() {
  ifaddrs* first = nullptr;
  // If the interfaces can't be listed, the answer is yes, so that a failure here doesn't pass for
  // being offline.
  if (getifaddrs(&first) != 0) return true;
  const OwnedHandle<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const bool hasAddress =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    // The loopback runs even on a computer that is offline, so it doesn't count.
    if (hasAddress && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace

DesktopDevice::DesktopDevice(Window& window, const Configuration& config)
    : window(window), config(config), deviceFacts(GatherFacts()) {}

Reachability DesktopDevice::GetReachability() const {
  // The interfaces are looked at only when a remote service is named.
  return !config.NamesRemoteService() || IsOnANetwork() ? Reachability::LocalNetwork : Reachability::None;
}

void DesktopDevice::OpenUrl(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Warning("Not opened, as it is no web or mail address: {}", url);
  } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Warning("{} could not be opened: {}", url, SDL_GetError());
  }
}

}  // namespace ilyra
