# The two commands: `make play` and `make test`.
.PHONY: play test deps format art fuzz bench

FUZZ_SECONDS ?= 30
HEADLESS ?=
FRAMES ?=
SHOW ?=

deps:
	@scripts/install-deps

test: deps
	cmake --preset test
	cmake --build --preset test
	ctest --preset test

play: deps
	cmake --preset play
	cmake --build --preset play
	./build/play/tools/bundle_builder/bundle_builder --source assets/Bundles --out build/play/content --version 1 --setting assets/Resources/AssetBundleSetting.json
	cp -r server/fixtures/content/. build/play/content/
	./build/play/app/shelter $(if $(HEADLESS),--headless) $(if $(FRAMES),--frames $(FRAMES)) $(if $(SHOW),--show $(SHOW))

format:
	find engine ui platform server framework data net story screens content services app tools tests bench \
	  -name '*.cpp' -o -name '*.h' 2>/dev/null | xargs -r clang-format -i

# Regenerates every atlas, picture and placeholder sound described under assets/Art and the
# cut-scene clip the rescue ending plays (the outputs are committed). The screens' effects go
# into both the resource folder and the sounds bundle, since each caller picks its source.
art: deps
	cmake --preset play
	cmake --build --preset play --target atlas_maker
	cmake --build --preset play --target picture_maker
	cmake --build --preset play --target clip_maker
	./build/play/tools/clip_maker/clip_maker assets/Resources/Textures/Illust/illust_rescue.mp4
	cmake --build --preset play --target sound_maker
	for f in assets/Art/*.json; do ./build/play/tools/atlas_maker/atlas_maker $$f || exit 1; done
	for f in assets/Art/Pictures/*.json; do ./build/play/tools/picture_maker/picture_maker $$f || exit 1; done
	for f in assets/Art/Sounds/*.json; do ./build/play/tools/sound_maker/sound_maker $$f || exit 1; done
	./build/play/tools/sound_maker/sound_maker assets/Art/Sounds/screen_effects.json assets/Bundles/Sounds

# Builds the fuzz programs with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs each for FUZZ_SECONDS from the sample content.
fuzz:
	@scripts/install-deps --fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	scripts/run-fuzz $(FUZZ_SECONDS)

# Builds optimised and runs every benchmark program of bench/, one after the other; the
# figures are printed, nothing is checked.
BENCHES ?= startup_bench memory_bench frame_bench loading_bench render_bench download_bench bundle_load_bench backend_bench merge_bench json_bench bot_bench
bench: deps
	cmake --preset play
	cmake --build --preset play
	for b in $(BENCHES); do echo "== $$b"; ./build/play/bench/$$b || exit 1; done
