/*
 * Fills a window of two tabs, activities and notices, and shows a single notice in a window of its
 * own. Both tabs share one page type that fills its list on creation and refills it when a box of
 * the player's data is stale, either from that box or after a request. Rows hold references to the
 * records themselves, so clearing an unread status in a row changes the shared record. Events
 * redraw the marks on rows and tab buttons without a rebuild of the lists.
 */
#include "uiscript/window/activity/ActivityEntranceWindow.h"

#include "app/connect/ConnectManager.h"
#include "app/connect/activity/ActivityConnects.h"
#include "app/connect/notice/NoticeConnects.h"
#include "app/data/EventType.h"
#include "app/data/activity/ActivityBox.h"
#include "app/data/notice/SystemNoticeBox.h"
#include "app/data/player/Player.h"
#include "engine/Widgets.h"
#include "framework/Command.h"
#include "framework/Format.h"
#include "framework/Language.h"
#include "framework/mComponent/LabelArea.h"
#include "framework/mComponent/LabelElement.h"
#include "framework/mComponent/cssstyle.h"
#include "framework/xml/Literal.h"
#include "uiscript/control/IconControl.h"
#include "uiscript/control/exclamationExtend.h"

#include <fmt/format.h>

namespace ironshoal {
namespace {

using enum ActivityEntranceArguments::Tab;

constexpr int ACTIVITIES = 1183;
constexpr int NOTICES = 1184;
constexpr int NOTICE_HEADLINE = 1228;
constexpr int NOTICE_TITLE = 1229;
constexpr int SIGNATURE = 1230;

ActivityBox& activityBox() {
    return Player::getInstance().activitybox();
}

SystemNoticeBox& noticeBox() {
    return Player::getInstance().systemNoticebox();
}

// Turns each dash of the formatted date into a slash; the record itself is left alone, since the
// change is made on a local copy.
std::string dateOf(const NoticeCell& notice) {
    std::string date = dataTimeFormat(notice.date);
    std::ranges::replace(date, '-', '/');
    return date;
}

// A row for one activity. Whether it reacts to taps is settled in `init`, so a row made before the
// activity starts stays inert until the list is filled again.
class EntranceItem : public Layout, public IEventListener {
public:
    explicit EntranceItem(Ref<Activity> activity) : activity_(std::move(activity)) {}

private:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "activityEntranceItem");
        mount<IconControl>("icon", activity_->getIcon());
        getChild<Text>("label_name")->setString(activity_->getName());
        getChild<Text>("label_desc")->setString(activity_->getDesc());
        // The "soon" label and the info button exclude each other: an activity that has not
        // started shows the label and gets no tap handlers.
        getChild("label_soon")->setVisible(!activity_->isstart);
        getChild("btn_info")->setVisible(activity_->isstart);
        if (activity_->isstart) {
            onTap(handler(this, &EntranceItem::fetchAndOpen));
            getChild<Button>("btn_info")->onTap(handler(this, &EntranceItem::fetchAndOpen));
        }
        // A reminder can change while the list is on screen; listening here redraws the mark alone
        // and leaves the row standing.
        addEvent(COMMAND_ACTIVITY_REMIND, handler(this, &EntranceItem::refreshMark));
        refreshMark();
    }

    // Either cause is enough for the mark. An activity with both keeps its mark after being
    // opened, because opening clears the unread status and not the reminder.
    void refreshMark() { exclamationExtend::showExclamation(*this, activity_->unreadStatus || activity_->isRemind); }

    // Opens at once unless the activity is flagged as dynamic. Then its details are requested
    // first and the window opens on success; after a failure the row stays as it was, still
    // unread, and can be tapped again.
    void fetchAndOpen() {
        if (!activity_->dynamicstatus) {
            open();
            return;
        }
        ConnectManager::connect<ActivityDetailConnect>(activity_, handler(this, [this](int result) {
                                                           if (result == RESULT_OK) {
                                                               open();
                                                           }
                                                       }));
    }

    // The unread status has to be cleared before `refreshMark`, which reads it again.
    void open() {
        const auto activity = activity_;
        activity->setUnreadStatus(false);
        refreshMark();
        // The window is picked by the name in the activity's row. It is opened with
        // `ActivityArguments`, so a window named there has to accept them.
        display::showWindow(WindowKey<ActivityArguments>(activity->row.windowclass), {activity});
    }

    Ref<Activity> activity_;
};

// A row for one notice. It already holds the whole record, so a tap opens the reader without a
// request.
class NocitceEntranceItem : public Layout {
public:
    explicit NocitceEntranceItem(Ref<NoticeCell> notice) : notice_(std::move(notice)) {}

private:
    void init() override {
        Layout::init();
        Command::loadLayout(*this, "noticeEntranceItem");
        // The title goes through `literal` because it is set inside a string that the label reads
        // as markup.
        getChild<LabelElement>("label_title")->setString(display::trans(NOTICE_HEADLINE, literal(notice_->title)));
        getChild<Text>("label_date")->setString(dateOf(*notice_));
        exclamationExtend::showExclamation(*this, notice_->unread);
        onTap(handler(this, &NocitceEntranceItem::open));
    }

    // The mark is switched off directly, as the unread status is the one thing that can light it
    // here.
    void open() {
        notice_->setUnreadStatus(false);
        exclamationExtend::showExclamation(*this, false);
        display::showWindow(windows::NoticeWindow, {notice_});
    }

    Ref<NoticeCell> notice_;
};

/// A list that is filled once, and again whenever the server has news for it.
class EntrancePage : public Page {
public:
    void updataview() override {
        if (isStale() || !initItem_) {
            // Raised before the fetch, so that another call while an answer is pending does not
            // refill on this account. From then on `isStale` alone decides.
            initItem_ = true;
            // The old rows go before the new ones are known. If the request then fails, the list
            // stays blank and the "empty" hint keeps its former state, since `showRows` is what
            // sets it.
            getChild<ListView>("listview")->removeAllItems();
            alignItem();
        }
    }

protected:
    EntrancePage(std::string layout, EventId<bool> news) : Page(std::move(layout)), news_(news) {}

    // Asked anew on each `updataview`, and answered from the player's data rather than from
    // anything the page remembers.
    virtual bool isStale() const = 0;
    /// Has `showRows` called, at once or when the server has answered.
    virtual void alignItem() = 0;

    // Makes one `Row` per record, so `Row` needs a constructor that takes a record of the list
    // passed in.
    template <class Row>
    void showRows(const auto& records) {
        const auto list = getChild<ListView>("listview");
        // Cleared a second time because two answers may arrive one after the other; without this
        // the later one would add its rows below those of the earlier.
        list->removeAllItems();
        for (const auto& record : records) {
            list->addItem<Row>(record);
        }
        getChild("empty")->setVisible(records.empty());
    }

private:
    void init() override {
        Page::init();
        // News for a hidden page is passed over. Nothing is lost by it, as the stale state lives
        // in the box and a later `updataview` can still find it.
        addEvent(news_, handler(this, [this] {
                     if (isVisible()) {
                         updataview();
                     }
                 }));
        // The first fill belongs here and not in the constructor, where the derived class's
        // `isStale` and `alignItem` could not be reached yet.
        updataview();
    }

    EventId<bool> news_;
    bool initItem_ = false;
};

class ActivityEntranceCanvas : public EntrancePage {
public:
    ActivityEntranceCanvas() : EntrancePage("activityEntranceCanvas", COMMAND_ACTIVITY_UNREAD) {}

private:
    bool isStale() const override { return activityBox().updatastatus; }

    // The box decides whether it can answer from what it holds; the page only hands over a
    // callback that draws the list it is given.
    void alignItem() override {
        activityBox().getActivities(
            handler(this, [this](const ActivityBox::List& activities) { showRows<EntranceItem>(activities); }));
    }
};

class NoticeEntranceCanvas : public EntrancePage {
public:
    NoticeEntranceCanvas() : EntrancePage("noticeEntranceCanvas", COMMAND_SYSTEM_NOTICE_UNREAD) {}

private:
    bool isStale() const override { return noticeBox().newStatus; }

    // Draws from the box while it is current. Otherwise it asks the server and, on success, reads
    // the same box again, so both ways end in the same rows.
    void alignItem() override {
        if (!isStale()) {
            showRows<NocitceEntranceItem>(noticeBox().getNotices());
            return;
        }
        ConnectManager::connect<SystemNoticeConnect>(handler(this, [this](int result) {
            if (result == RESULT_OK) {
                showRows<NocitceEntranceItem>(noticeBox().getNotices());
            }
        }));
    }
};

} // namespace

void ActivityEntranceWindow::init() {
    baseTwoMenuWindow::init();
    setTitle(display::trans(ACTIVITIES));
    setMenuTitlebyIndex(Activities, display::trans(ACTIVITIES));
    setMenuTitlebyIndex(Notices, display::trans(NOTICES));
    // Both events lead to the same handler, which redoes both tabs, so it does not matter which of
    // the two arrived.
    addEvent(COMMAND_ACTIVITY_UNREAD, handler(this, &ActivityEntranceWindow::refreshMarks));
    addEvent(COMMAND_SYSTEM_NOTICE_UNREAD, handler(this, &ActivityEntranceWindow::refreshMarks));
    playerUIEffect();
}

// Repeats the marks on entering, since records may have been read since they were last drawn.
void ActivityEntranceWindow::onEnter() {
    baseTwoMenuWindow::onEnter();
    refreshMarks();
}

// Any index other than `Activities` yields the notices page.
Ref<Page> ActivityEntranceWindow::createPageByIndex(int tab) {
    if (tab == Activities) {
        return create<ActivityEntranceCanvas>();
    }
    return create<NoticeEntranceCanvas>();
}

void ActivityEntranceWindow::refreshMarks() {
    exclamationExtend::showExclamation(*getMenuBtnByIndex(Activities), activityBox().getUnreadStatus());
    exclamationExtend::showExclamation(*getMenuBtnByIndex(Notices), noticeBox().getUnreadStatus());
}

void NoticeWindow::init() {
    constexpr float LEADING = 12;
    baseEmptyWindow::init();
    setTitle(display::trans(NOTICE_TITLE));
    // Argument 1, the dividing line, is used twice, above and below the body. The body is inserted
    // as it stands, so markup in it takes effect, and the signature and the date share the last,
    // right-hand paragraph.
    const std::string markup = fmt::format("<p align='0'><span class='yellow_32'>{0}</span></p>\n{1}\n{2}\n{1}\n"
                                           "<p align='2'><span class='green'>{3}{4}</span></p>",
                                           literal(notice_->title), "<img src='list_class_line.png'/>", notice_->text,
                                           display::trans(SIGNATURE), dateOf(*notice_));
    const auto sheet = addContent("noticeCanvas")->getChild("sheet");
    // The label takes the size of the sheet, and is aligned to the top so that a short notice
    // starts under the frame instead of floating in the middle.
    const auto text = sheet->add<LabelArea>(markup, sheet->getSize(), DEFAULT_SIZE, DEFAULT_COLOR, cssstyle::alter);
    text->setVerType(ALIGN_TOP);
    text->setLeading(LEADING);
    playerUIEffect();
}

} // namespace ironshoal
