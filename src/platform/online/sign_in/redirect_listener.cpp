/*
 * Answers the browser's return from the provider with a page and keeps its parameters under a
 * mutex, for the sign-in to poll through `Received`, as nothing signals their arrival.
 */
#include "platform/online/sign_in/redirect_listener.h"

#include "platform/common/guarded_server.h"
#include "platform/common/secrets.h"

namespace ilyra {
namespace {

constexpr const char* kPath = "/callback";
constexpr const char* kPage = R"(<!doctype html><meta charset="utf-8"><title>Ilyra</title>
<body style="background:#1B1430;color:#FFF6E5;font:1.2em sans-serif;text-align:center;padding-top:20vh">
<h1 style="color:#F5C15C">Ilyra</h1>
<p lang="en">You can close this tab and return to the game.
<p lang="es">Puedes cerrar esta pestaña y volver al juego.
<p lang="ja">このタブを閉じてゲームに戻ってください。
<p lang="ko">이 탭을 닫고 게임으로 돌아가세요.
<p lang="zh-CN">请关闭此页面并返回游戏。
<p lang="zh-TW">請關閉此頁面並返回遊戲。)";

}  // namespace

RedirectListener::RedirectListener(std::string state) : server(std::make_unique<GuardedServer>()) {
  server->set_payload_max_length(0);
  server->Get(kPath, [this, state = std::move(state)](const httplib::Request& request, httplib::Response& response) {
    if (!IsSameSecret(request.get_param_value("state"), state)) {
      response.status = 400;
      return;
    }
    response.set_content(kPage, "text/html");
    const std::lock_guard lock(mutex);
    // A repeat with the right state, such as a reloaded tab, gets the page again but leaves the
    // first result in place.
    if (redirect) return;
    redirect = Redirect{request.get_param_value("code"), request.get_param_value("iss"),
                        request.get_param_value("error"), request.get_param_value("error_description")};
  });
  serving.emplace(*server);
}

// Members go in reverse order, so `serving` is destroyed before the server it was made from, and
// both before the redirect and the mutex that the handler uses.
RedirectListener::~RedirectListener() = default;

std::string RedirectListener::Address() const { return serving->Address() + kPath; }

std::optional<RedirectListener::Redirect> RedirectListener::Received() const {
  const std::lock_guard lock(mutex);
  return redirect;
}

}  // namespace ilyra
