#pragma once

#include "Platform/Base/Event.h"

#include <memory>

namespace Fablekit {

struct ProfileNewsState;

/// Orders the two kinds of news about the profile: a change that the app applies itself when a request succeeds
/// ("minus 5 crystals"), and a picture of the profile that the server sends. A picture that was in flight while a
/// change's request was may or may not hold the change, so it is not taken in: it is taken again once no change is
/// out. Thus no change is applied on top of a picture taken after its request went out, and no picture taken before a
/// change undoes it.
///
/// A change that the app applied before it sent it, as the slot machine's moves, and that its owner counts on top of
/// each picture until the reply, spoils only the pictures in flight as it goes out or lands, and holds none back.
class ProfileNews {
public:
    /// A request that may change the profile, from its sending until its reply lands.
    class Change {
    public:
        ~Change() { Land(); }
        /// The reply is in: its handler applies what it applies at once.
        void Land();

    private:
        friend class ProfileNews;
        std::weak_ptr<ProfileNewsState> _news;
        bool _isOut = true;
        bool _wasApplied = false;
    };

    /// A request whose reply is a picture of the profile.
    struct Picture {
        /// A change was in flight at some moment while the picture was.
        bool IsSpoiled = false;
    };

    ProfileNews();

    std::shared_ptr<Change> ChangeSent(bool wasApplied = false);
    std::shared_ptr<Picture> PictureSent();
    /// Runs `action` once no change is out, at once when none is.
    void WhenQuiet(Action action);
    /// To be called as a trusted picture that the server sent is taken in.
    void PictureTaken();
    /// Counts the trusted pictures taken in, so that a change applied later than its reply can tell whether a
    /// picture taken since holds it.
    int PicturesTaken() const;

private:
    std::shared_ptr<ProfileNewsState> _state;
};

} // namespace Fablekit
