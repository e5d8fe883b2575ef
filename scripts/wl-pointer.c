// A pointer for the test desktop: a wlr virtual pointer on the compositor's seat, driven by the
// steps on its command line, so that a test or a person can click and drag in a Wayland session
// without an input device.
//
//   wl-pointer WIDTHxHEIGHT STEP...
//     WIDTHxHEIGHT  the layout's size in logical points (where absolute moves are measured)
//     move X Y      moves to (X, Y) of the layout
//     down | up     presses or lets go of the left button
//     click         down, then up
//     wheel N       N wheel steps (positive: down)
//     sleep MS      waits
//     stdin         then reads more steps from standard input, a line at a time, answering each
//                   line with "ok" (or "error") once the compositor has it, until end of input
//
// The pointer lives as long as the program: a drag is one invocation, and a test that needs the
// device all along, as a person's mouse is, holds one open with "stdin". Build: gcc wl-pointer.c
// -lwayland-client.

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

// The two interfaces of wlr-virtual-pointer-unstable-v1, written out: Debian ships no header for
// them.
static const struct wl_interface pointerInterface;
static const struct wl_interface* noTypes[6];
static const struct wl_interface* createTypes[] = {&wl_seat_interface, &pointerInterface};

static const struct wl_message managerRequests[] = {
    {"create_virtual_pointer", "?on", createTypes},
    {"destroy", "", noTypes},
};
static const struct wl_interface managerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, NULL,
};

enum { motionAbsolute = 1, button = 2, axis = 3, frame = 4, axisSource = 5, axisDiscrete = 7 };
static const struct wl_message pointerRequests[] = {
    {"motion", "uff", noTypes},        {"motion_absolute", "uuuuu", noTypes},
    {"button", "uuu", noTypes},        {"axis", "uuf", noTypes},
    {"frame", "", noTypes},            {"axis_source", "u", noTypes},
    {"axis_stop", "uu", noTypes},      {"axis_discrete", "uufi", noTypes},
    {"destroy", "", noTypes},
};
static const struct wl_interface pointerInterface = {
    "zwlr_virtual_pointer_v1", 1, 9, pointerRequests, 0, NULL,
};

static struct wl_seat* seat;
static struct wl_proxy* manager;

static void announced(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, "wl_seat") == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, managerInterface.name) == 0)
        manager = wl_registry_bind(registry, name, &managerInterface, 1);
}
static void removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}
static const struct wl_registry_listener registryListener = {announced, removed};

static uint32_t now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static void pause_ms(int ms) {
    struct timespec t = {ms / 1000, (long)(ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static struct wl_display* display;
static struct wl_proxy* pointer;
static unsigned width, height;

static int runSteps(int count, char** steps);

// Steps from standard input until its end; 0, or 2 after a line that was not understood.
static int runInput(void) {
    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        char* steps[512];
        int count = 0;
        for (char* token = strtok(line, " \t\r\n"); token && count < 512; token = strtok(NULL, " \t\r\n"))
            steps[count++] = token;
        const int status = runSteps(count, steps);
        wl_display_roundtrip(display);
        printf(status == 0 ? "ok\n" : "error\n");
        fflush(stdout);
        if (status != 0)
            return status;
    }
    return 0;
}

static int runSteps(int count, char** steps) {
    for (int i = 0; i < count; ++i) {
        const char* step = steps[i];
        if (strcmp(step, "move") == 0 && i + 2 < count) {
            double x = atof(steps[++i]), y = atof(steps[++i]);
            wl_proxy_marshal(pointer, motionAbsolute, now(), (uint32_t)(x < 0 ? 0 : x),
                             (uint32_t)(y < 0 ? 0 : y), width, height);
            wl_proxy_marshal(pointer, frame);
        } else if (strcmp(step, "down") == 0 || strcmp(step, "up") == 0 || strcmp(step, "click") == 0) {
            int press = strcmp(step, "up") != 0;
            wl_proxy_marshal(pointer, button, now(), 0x110 /* BTN_LEFT */, press);
            wl_proxy_marshal(pointer, frame);
            if (strcmp(step, "click") == 0) {
                wl_display_flush(display);
                pause_ms(30);
                wl_proxy_marshal(pointer, button, now(), 0x110, 0);
                wl_proxy_marshal(pointer, frame);
            }
        } else if (strcmp(step, "wheel") == 0 && i + 1 < count) {
            int wheel = atoi(steps[++i]);
            wl_proxy_marshal(pointer, axisSource, 0 /* wheel */);
            wl_proxy_marshal(pointer, axisDiscrete, now(), 0 /* vertical */,
                             wl_fixed_from_int(15 * wheel), wheel);
            wl_proxy_marshal(pointer, frame);
        } else if (strcmp(step, "sleep") == 0 && i + 1 < count) {
            wl_display_flush(display);
            pause_ms(atoi(steps[++i]));
            continue;
        } else if (strcmp(step, "stdin") == 0 && i + 1 == count) {
            wl_display_roundtrip(display);
            return runInput();
        } else {
            fprintf(stderr, "wl-pointer: unknown step %s\n", step);
            return 2;
        }
        wl_display_flush(display);
        pause_ms(20);
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2 || sscanf(argv[1], "%ux%u", &width, &height) != 2 || !width || !height) {
        fprintf(stderr, "usage: wl-pointer WIDTHxHEIGHT STEP...\n");
        return 2;
    }
    display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "wl-pointer: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    wl_display_roundtrip(display);
    if (!seat || !manager) {
        fprintf(stderr, "wl-pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    pointer = wl_proxy_marshal_constructor(manager, 0, &pointerInterface, seat, NULL);
    wl_display_roundtrip(display);
    // Clients learn of the new pointer device from the seat's capabilities; give them a moment.
    pause_ms(150);

    const int status = runSteps(argc - 2, argv + 2);
    wl_display_roundtrip(display);
    wl_proxy_marshal(pointer, 8 /* destroy */);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
