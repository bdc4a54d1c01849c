// The page realisation held to the whole site contract, in a browser (scripts/test_web.sh
// loads web_site_test.html in headless chromium). A person's hands are the page's own: a
// click on the element, and text put in through the page's editing path, which fires the
// same beforeinput and input events as keys and pastes do.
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

// Puts `text` in at the end of edit `id`, as typing or a paste would.
EM_JS(void, web_test_insert, (int id, const char* text), {
  var e = document.querySelector('[data-id="' + id + '"]');
  if (!e || !e.isConnected) return;
  e.focus();
  if (!(e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement)) {
    // A read-only text box is a plain box that no typing edits: a click into it takes the
    // focus from the edit that had it, and the keys go nowhere.
    if (document.activeElement && document.activeElement != e) document.activeElement.blur();
    return;
  }
  e.setSelectionRange(e.value.length, e.value.length);
  document.execCommand('insertText', false, UTF8ToString(text));
});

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

// 1 when the focused control draws a focus mark: an outline on it, on its ::after face, or
// on a check box's caption, as the page's style or the browser's own gives it.
EM_JS(int, web_test_focus_marked, (), {
  var a = document.activeElement;
  if (!a || a.dataset.index == undefined || !a.matches(':focus-visible')) return 0;
  var marked = function(e, pseudo) {
    var st = getComputedStyle(e, pseudo);
    return st.outlineStyle != 'none' && parseFloat(st.outlineWidth) > 0;
  };
  var caption = a.querySelector('.pip-check-caption');
  return marked(a) || marked(a, '::after') || (caption && marked(caption)) ? 1 : 0;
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
    for (char key : keys) {
      web_test_insert(id, std::string(1, key).c_str());
      static_cast<WebSite&>(site).TakeEvents();
    }
  }
  void Paste(DialogSite& site, int id, std::string_view text) override {
    web_test_insert(id, std::string(text).c_str());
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
