#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

class UIFeedBack;

/// One send of the feedback form, started on the form: a GET of `uri`, then the form hears whether the feedback
/// was delivered (a 2xx answer). Its log lines name the endpoint and the answer's status only: the query holds
/// what the player typed. Hiding the form ends it, and the answer is ignored.
engine::Routine FeedbackSendRoutine(engine::Ref<UIFeedBack> form, std::string uri);
