#include "platform/host/page_marks.h"

void mark_page(const char*, double) {}
void offer_state_to_page(std::function<std::string()>) {}
