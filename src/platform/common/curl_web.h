#pragma once

#include "engine/host/web.h"
#include "platform/common/background_jobs.h"

namespace ilyra {

// Web requests through libcurl, which is set up by the first of them, on its worker.
class CurlWeb : public Web {
 public:
  // `certificateFile` names the authorities to trust in place of the system's; empty for the system's.
  CurlWeb(BackgroundJobs& jobs, std::string certificateFile)
      : jobs(jobs), certificateFile(std::move(certificateFile)) {}

  void Send(WebRequest request, std::function<void(const WebResponse&)> done) override;

 private:
  BackgroundJobs& jobs;
  std::string certificateFile;
};

}  // namespace ilyra
