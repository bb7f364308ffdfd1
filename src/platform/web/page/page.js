// The page of the web player: a saver file dropped or chosen plays in the canvas.
"use strict";
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $("screen");
  const stage = $("stage");
  const status = $("status");
  let V = null;
  let player = null;
  let file = null; // { name, bytes } of the file that plays

  const ready = createVistrelle().then(
    (v) => {
      V = v;
      status.textContent = "Ready";
      return v;
    },
    (e) => {
      status.textContent = "The player could not start";
      showMessage("The player could not start", e.message);
      throw e;
    }
  );

  function showMessage(title, text) {
    const box = $("message");
    box.replaceChildren();
    const h = document.createElement("h3");
    h.textContent = title;
    box.append(h, document.createTextNode(text));
    box.hidden = false;
  }

  // The scene's size: the stage's, or a fixed size that the canvas scales to the window.
  function sceneSize() {
    const choice = $("size").value;
    if (choice !== "window") {
      const [w, h] = choice.split("x").map(Number);
      return { width: w, height: h, scaled: true };
    }
    const r = stage.getBoundingClientRect();
    return {
      width: Math.max(1, Math.round(r.width)),
      height: Math.max(1, Math.round(r.height)),
      scaled: false,
    };
  }

  function speedText(fps) {
    $("speed-text").textContent = fps + " frames per second";
  }

  function stop() {
    if (player) player.stop();
    player = null;
    $("pause").disabled = $("speed").disabled = $("about").disabled = true;
  }

  function start() {
    stop();
    if (!file || !V) return;
    $("message").hidden = true;
    $("drop-hint").hidden = true;
    const size = sceneSize();
    canvas.classList.toggle("scaled", size.scaled);
    try {
      player = V.play(file.bytes, canvas, {
        width: size.width,
        height: size.height,
        sound: true,
        onError: (e) => {
          stop();
          showMessage(file.name, e.message);
        },
      });
    } catch (e) {
      canvas.getContext("2d").clearRect(0, 0, canvas.width, canvas.height);
      status.textContent = file.name + ": cannot be played";
      showMessage(file.name, e.message);
      return;
    }
    player.setSound($("sound").checked);
    $("speed").value = player.fps;
    speedText(player.fps);
    $("pause").disabled = $("speed").disabled = $("about").disabled = false;
    $("pause").textContent = "Pause";
    let note = file.name + ": " + player.width + " x " + player.height;
    if (!player.checksumOk) note += "; its checksum does not match (the file may be damaged)";
    if (player.clipFrames > 0)
      note += "; its AVI clips stay still here (the web player has no clip decoder)";
    status.textContent = note;
  }

  async function open(f) {
    if (!f) return;
    // Sound may start only from the user's gesture that brought the file.
    if (V) V.unlockAudio();
    status.textContent = "Reading " + f.name + "…";
    let bytes;
    try {
      bytes = new Uint8Array(await f.arrayBuffer());
    } catch (e) {
      showMessage(f.name, "The file cannot be read: " + e.message);
      status.textContent = "";
      return;
    }
    await ready;
    V.unlockAudio();
    file = { name: f.name, bytes };
    start();
  }

  $("choose").addEventListener("change", (e) => {
    if (V) V.unlockAudio();
    open(e.target.files[0]);
    e.target.value = "";
  });
  for (const name of ["dragenter", "dragover"])
    document.addEventListener(name, (e) => {
      e.preventDefault();
      stage.classList.add("dragging");
    });
  document.addEventListener("dragleave", (e) => {
    if (e.target === document.documentElement || e.target === stage)
      stage.classList.remove("dragging");
  });
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    stage.classList.remove("dragging");
    if (V) V.unlockAudio();
    const f = e.dataTransfer && e.dataTransfer.files[0];
    if (f) open(f);
  });

  $("pause").addEventListener("click", () => {
    if (!player) return;
    if (player.paused) {
      player.resume();
      $("pause").textContent = "Pause";
    } else {
      player.pause();
      $("pause").textContent = "Play";
    }
  });
  $("speed").addEventListener("input", (e) => {
    if (!player) return;
    player.setFps(Number(e.target.value));
    speedText(player.fps);
  });
  $("sound").addEventListener("change", (e) => {
    if (V) V.unlockAudio();
    if (player) player.setSound(e.target.checked);
  });
  $("size").addEventListener("change", start);
  let resizeTimer = 0;
  window.addEventListener("resize", () => {
    // A scene as large as the window starts again at the new size.
    if ($("size").value !== "window" || !player) return;
    clearTimeout(resizeTimer);
    resizeTimer = setTimeout(start, 300);
  });
  $("fullscreen").addEventListener("click", () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
  });
  document.addEventListener("fullscreenchange", () => {
    if ($("size").value === "window" && player) setTimeout(start, 100);
  });
  document.addEventListener("keydown", (e) => {
    if (e.key === "Escape" && document.fullscreenElement) document.exitFullscreen();
  });

  function lines(target, list) {
    target.replaceChildren();
    for (const line of list) {
      const p = document.createElement("div");
      p.textContent = line || "\u00a0";
      target.append(p);
    }
  }
  $("about").addEventListener("click", () => {
    if (!player) return;
    const a = player.about;
    $("about-caption").textContent = a.Caption || a.SceneName || "About";
    lines($("about-lines1"), a.Lines1);
    lines($("about-lines2"), a.Lines2);
    const link = $("about-link");
    link.replaceChildren();
    if (a.Address) {
      // Only web and mail addresses become links, as in the desktop dialogs.
      const address = a.Address.trim();
      const web = /^(https?:\/\/|ftp:\/\/|mailto:)/i.test(address) ? address
        : /^www\./i.test(address) ? "https://" + address : null;
      link.append((a.Label ? a.Label + " " : ""));
      if (web) {
        const anchor = document.createElement("a");
        anchor.href = web;
        anchor.target = "_blank";
        anchor.rel = "noopener noreferrer";
        anchor.textContent = address;
        link.append(anchor);
      } else {
        link.append(address);
      }
    }
    $("about-box").showModal();
  });
})();
