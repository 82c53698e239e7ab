#pragma once
// The partner hub, the front of the partner-account client: sign-up and
// login forms and a pasted token while logged out; inviting, accepting an
// invitation, unlinking and choosing the seat while logged in; the account
// web page in the system browser; the outcome of the last call in MsgLab.
// It leads back to the main menu.
#include <functional>
#include <string>

#include "core/Json.hpp"
#include "platform/Button.hpp"
#include "platform/Containers.hpp"
#include "platform/Label.hpp"
#include "platform/Screen.hpp"
#include "platform/input/TextField.hpp"


namespace zt {
class Services;
}

namespace zt::ui {

// Opens a web address in the system browser (SDL); tests put their own in.
struct SystemBrowser {
  std::function<bool(const std::string& url)> open;
  SystemBrowser();
};

// Drives the account's web calls from the frame loop: once a call starts,
// every frame moves it on until it is answered. Installed once.
void install_account_pump(Services& svc);

class PartnerHub : public platform::Screen {
public:
  PartnerHub() : Screen("PartnerHub") {}

  void redraw();

  platform::Bind<platform::Label> status_lab{this, "StatusLab"};
  platform::Bind<platform::Label> msg_lab{this, "MsgLab"};
  platform::Bind<platform::TextField> email_edit{this, "EmailEdit"};
  platform::Bind<platform::TextField> name_edit{this, "NameEdit"};
  platform::Bind<platform::TextField> pass_edit{this, "PassEdit"};
  platform::Bind<platform::TextField> login_edit{this, "LoginEdit"};
  platform::Bind<platform::TextField> token_edit{this, "TokenEdit"};
  platform::Bind<platform::TextField> invite_edit{this, "InviteEdit"};
  platform::Bind<platform::TextField> accept_edit{this, "AcceptEdit"};
  platform::Bind<platform::Button> register_btn{this, "RegisterBtn"};
  platform::Bind<platform::Button> login_btn{this, "LoginBtn"};
  platform::Bind<platform::Button> token_btn{this, "TokenBtn"};
  platform::Bind<platform::Button> invite_btn{this, "InviteBtn"};
  platform::Bind<platform::Button> accept_btn{this, "AcceptBtn"};
  platform::Bind<platform::Button> unlink_btn{this, "UnlinkBtn"};
  platform::Bind<platform::Button> husband_btn{this, "HusbandBtn"};
  platform::Bind<platform::Button> wife_btn{this, "WifeBtn"};
  platform::Bind<platform::Button> web_btn{this, "WebBtn"};
  platform::Bind<platform::Button> back_btn{this, "BackBtn"};
  // Shown only while logged out, and only while logged in.
  platform::Bind<platform::GridContainer> form_box{this, "FormBox"};
  platform::Bind<platform::GridContainer> linked_box{this, "LinkedBox"};
  platform::Bind<platform::MarginContainer> margin{this, "Margin"};
  platform::Bind<platform::Label> title{this, "Title"};

protected:
  void on_ready() override;
  void on_resize(platform::Vec2 viewport) override;

private:
  void answered(bool ok, const std::string& endpoint, const Json& data);
  void on_token();
  void choose_seat(const char* seat, const char* message);
  void on_web_page();
  void show_message(const std::string& text);
  int answers_ = 0;
};

}  // namespace zt::ui
