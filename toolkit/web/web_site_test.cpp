// The page realisation held to the whole site contract, in a browser (scripts/test_web.sh
// loads web_site_test.html and drives it, app/web/pipdesk_web_test.py). A person's hands are
// real: a click on the element here, and typing and pasting by the browser test, which
// presses real keys and pastes from the real clipboard when the page asks it to, so that
// every key and paste takes the page's own path for them (beforeinput, then input).
#include <emscripten.h>
#include <gtest/gtest.h>

#include <string>

#include "toolkit/control_contract_test_util.h"
#include "toolkit/web/web_site.h"

namespace tk::web {
namespace {

EM_JS(void, web_test_click, (int id), {
  var e = document.querySelector('[data-id="' + id + '"]');
  if (e) e.click();
});

// Asks the browser test to type or paste `text` ("type" or "paste" in `how`) into edit `id`
// over its characters [from, to), and waits until it has: `from` -1 is the end of its text,
// -2 where its caret and selection stand. Into a read-only text box the keys go nowhere:
// the browser test takes the focus from the edit that had it, as a click into the box would.
EM_ASYNC_JS(void, web_test_input_at, (int id, const char* how, const char* text, int from, int to),
            {
              await new Promise(function(done) {
                window.pipTestDone = done;
                window.pipTestAsk = {
                  selector : '[data-id="' + id + '"]',
                  how : UTF8ToString(how),
                  text : UTF8ToString(text),
                  from : from,
                  to : to
                };
              });
            });

// Types or pastes `text` at the end of edit `id`.
void web_test_input(int id, const char* how, const char* text) {
  web_test_input_at(id, how, text, -1, -1);
}

// Presses `key` ("Tab", "ArrowDown") where the focus is, as a key event reaches the page.
EM_JS(void, web_test_key, (const char* key, int shift), {
  var target = document.activeElement || document.body;
  target.dispatchEvent(new KeyboardEvent(
      'keydown', {key : UTF8ToString(key), shiftKey : !!shift, bubbles : true, cancelable : true}));
});

// The template index of the focused control, or -1.
EM_JS(int, web_test_focused, (), {
  var a = document.activeElement;
  return a && a.dataset && a.dataset.index != undefined ? Number(a.dataset.index) : -1;
});

// 1 when the focused control shows that it has the focus: the window layer has the mark drawn
// for a focus that the keys reached (html.pip-keyboard), whichever control holds it; the
// browser tests look at the drawn mark itself, in the page's style.
EM_JS(int, web_test_focus_marked, (), {
  var a = document.activeElement;
  var keys = document.documentElement.classList.contains('pip-keyboard');
  return a && a.dataset.index != undefined && keys ? 1 : 0;
});

class WebKeys : public testing::keyboard::KeyboardUser {
 public:
  void Press(DialogSite& site, testing::keyboard::Key key) override {
    using Key = testing::keyboard::Key;
    const char* name = key == Key::Tab || key == Key::ShiftTab ? "Tab"
                       : key == Key::Up                        ? "ArrowUp"
                       : key == Key::Down                      ? "ArrowDown"
                       : key == Key::Left                      ? "ArrowLeft"
                                                               : "ArrowRight";
    web_test_key(name, key == Key::ShiftTab ? 1 : 0);
    static_cast<WebSite&>(site).TakeEvents();
  }
  int Focused(DialogSite&) override { return web_test_focused(); }
  bool ShowsFocusMark(DialogSite&) override { return web_test_focus_marked() != 0; }
  void WhileRunning(DialogSite& site, std::function<void()> step) override {
    static_cast<WebSite&>(site).RunWhenModal(std::move(step));
  }
};

// An assistive tool sets the value of edit `id` as the browser's accessibility does: the value
// changes and the element hears one input event. A box that is no text field takes nothing.
EM_JS(void, web_test_set_value, (int id, const char* text), {
  var e = document.querySelector('[data-id="' + id + '"]');
  if (!e || !e.isConnected) return;
  if (!(e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement)) return;
  e.value = UTF8ToString(text);
  e.dispatchEvent(new InputEvent('input', {bubbles : true, inputType : 'insertReplacementText'}));
});

class WebUser : public testing::UserActions {
 public:
  // An assistive tool sets an edit's value and clicks a button as the page's own events; no
  // other program's message reaches a page, and no tool edits a range of its text.
  bool Offers(testing::Path path) const override {
    return path == testing::Path::kAssistiveText || path == testing::Path::kAssistiveAction;
  }
  void AssistiveSetText(DialogSite& site, int id, std::string_view text) override {
    web_test_set_value(id, std::string(text).c_str());
    static_cast<WebSite&>(site).TakeEvents();
  }
  void AssistiveAction(DialogSite& site, int id) override { Click(site, id); }
  void Click(DialogSite& site, int id) override {
    web_test_click(id);
    static_cast<WebSite&>(site).TakeEvents();
  }
  void Type(DialogSite& site, int id, std::string_view keys) override {
    web_test_input(id, "type", std::string(keys).c_str());
    static_cast<WebSite&>(site).TakeEvents();
  }
  void Paste(DialogSite& site, int id, std::string_view text) override {
    web_test_input(id, "paste", std::string(text).c_str());
    static_cast<WebSite&>(site).TakeEvents();
  }
  void WhileRunning(DialogSite& site, std::function<void()> step) override {
    static_cast<WebSite&>(site).RunWhenModal(std::move(step));
  }
};

TEST(WebSite, KeepsTheSiteContract) {
  WebPlatform platform;
  WebUser user;
  testing::ExpectSiteContract(platform, user);
}

// A key or paste the number edit refuses leaves its selection as it was, so the next key
// replaces it: "30" with "0" selected, "5x" pasted (refused), then "7" typed gives "37".
TEST(WebSite, ARefusedKeyOrPasteKeepsTheSelection) {
  using testing::contract::At;
  WebPlatform platform;
  WebUser user;
  testing::ContractDialog dialog;
  std::unique_ptr<DialogSite> site = testing::contract::Open(platform, dialog);
  ASSERT_NE(site, nullptr);
  const int edit = testing::kNumberEdit;
  user.WhileRunning(*site, [&] {
    At(*site, edit).SetText("30");
    web_test_input_at(edit, "paste", "5x", 1, 2);
    web_test_input_at(edit, "type", "7", -2, -2);
    static_cast<WebSite&>(*site).TakeEvents();
    EXPECT_EQ(At(*site, edit).Text(), "37");
    At(*site, edit).SetText("30");
    web_test_input_at(edit, "type", "a", 0, 1);
    web_test_input_at(edit, "type", "9", -2, -2);
    static_cast<WebSite&>(*site).TakeEvents();
    EXPECT_EQ(At(*site, edit).Text(), "90");
    site->EndModal(1);
  });
  EXPECT_EQ(site->RunModal(), 1);
  dialog.Detach();
}

TEST(WebSite, KeepsTheKeyboardModel) {
  WebPlatform platform;
  WebKeys keys;
  testing::keyboard::ExpectKeyboardModel(platform, keys);
}

TEST(WebSite, BuildsTheWindowAtTheMeasuredUnits) {
  WebPlatform platform;
  testing::ContractDialog dialog;
  std::unique_ptr<DialogSite> site = platform.CreateSite(testing::kContractDialog, dialog);
  ASSERT_NE(site, nullptr);
  const BaseUnits base = static_cast<WebSite&>(*site).base_units();
  EXPECT_GT(base.x, 3);
  EXPECT_GT(base.y, 8);
  const PixelRect client = ToPixels(testing::kContractDialog.rect, base);
  EXPECT_EQ(site->ClientSize().width, client.width);
  EXPECT_EQ(site->ClientSize().height, client.height);
  EXPECT_FALSE(site->IsIconic());
}

}  // namespace
}  // namespace tk::web

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  EM_ASM({ window.pipTestExit = $0; }, failed);
  return failed;
}
